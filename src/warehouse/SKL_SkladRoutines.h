#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QDate>
#include <QString>
#include <optional>

// The warehouse's year parameters and the small queries the stock document form,
// the stock engine and the card functions share. Each runs one statement with its
// values bound, takes no lock and never raises: a failure is reported through
// SYS_Error and gives the neutral value (0, false, an empty text). A card is the
// card of the store and material in the working year.

// Column sVariable of the year's row of ksz.skl_konfig (sYear empty: the working
// year); a year without a row gives 0 or an empty text without a message.
Currency GetSkladVarN(const QString& sVariable, const QString& sYear = QString());
qint64 GetSkladVarI(const QString& sVariable, const QString& sYear = QString());
QString GetSkladVarS(const QString& sVariable, const QString& sYear = QString());

// The store's surcharge accounts when the movement kind is a consumption (type "6");
// false with both 0 otherwise.
bool GetUctyPrirazky(int nSklad, int nPohyb, int& nUcetMD, int& nUcetDAL);
// The kind's type is "5" to "8"; false for an empty type.
bool JeVydajovyDruhPohybu(int nPohyb);
bool JePrecenenie(int nPohyb); // type "9"
bool JePrijemNakup(int nPohyb); // type "1"
bool JePredaj(int nPohyb);      // type "5"

// The card's record number and columns; 0 without a card.
int GetCisloKarty(int nSklad, int nMaterial);
Currency GetCenaKarty(int nSklad, int nMaterial);
Currency GetMnozstvoKarty(int nSklad, int nMaterial);
int GetMjKarty(int nSklad, int nMaterial);
int GetSadzbaDaneKarty(int nSklad, int nMaterial);
Currency GetJednCenaKarty(int nSklad, int nMaterial);
Currency GetPredCenaKarty(int nSklad, int nMaterial);
// The unit price of the card's receipt line (types "1" to "4") of the highest line
// number whose price is above 0; 0 when there is none.
Currency GetPoslednaPrijmovaCena(int nSklad, int nMaterial);
// What a line of material nMaterial takes when it is chosen, read in one statement:
// the card's quantity, unit, VAT rate, unit and sale price and its last receipt's
// unit price (as the functions above give them, zeros without a card). False after
// the card's read failed, reported as GetMnozstvoKarty reports it.
struct TMaterialRiadku {
  Currency nMnozstvo, nJednCena, nPredCena, nPoslednaPrijmova;
  int nMj = 0, nSadzbaDane = 0;
};
bool GetMaterialRiadku(int nSklad, int nMaterial, TMaterialRiadku& m);
// The partner's discount in percent; 0 for a missing partner.
Currency GetZlavaPartnera(int nPartner);
// The two accounts of a line of the material by the movement kind: an issue debits
// the kind's account of the material's group and credits the group's stock account,
// any other movement the other way round. A missing rule or account is reported
// naming the group and the kind.
bool GetUctyPohybu(int nMaterial, int nPohyb, int& nUcetMD, int& nUcetDAL);
// The read GetUctyPohybu makes, for a caller that asks it ahead.
TSYS_Connection::TRead CitanieUctovPohybu(int nMaterial, int nPohyb);
// GetMaterialRiadku's and GetUctyPohybu's reads in store nSklad and kind nPohyb for
// each candidate a look-up's read kandidati lists (its first column the material), in
// one statement that can travel with the look-up before the choice is made; none
// where kandidati names a parameter of the same name.
std::optional<TSYS_Connection::TRead> CitanieVolbyMaterialu(int nSklad, int nPohyb, const TSYS_Connection::TRead& kandidati);
// The row of material nMaterial in that read's answer r; none when it is not there.
std::optional<int> RiadokVolbyMaterialu(const TSYS_Result& r, int nMaterial);
// Row nRiadok's card, as GetMaterialRiadku gives it, and accounts, as GetUctyPohybu
// gives and reports them.
TMaterialRiadku KartaVolby(const TSYS_Result& r, int nRiadok);
bool UctyVolby(const TSYS_Result& r, int nRiadok, int nPohyb, int& nUcetMD, int& nUcetDAL);
// The surcharge of a line: a consumption (type "6") takes the first of the card's,
// the material's and the group's consumption surcharge that is not 0 and sets the
// sales surcharge 0; a sale (type "5") the first of the material's and the group's
// sales surcharge and sets the consumption surcharge 0; another type gives false,
// the consumption surcharge 0 and leaves the sales surcharge.
bool GetPrirazkaDokladu(int nPohyb, int nMaterial, int nSklad, Currency& nSpotreba, Currency& nPredaj);
// True when no line of the card is dated after dDatum; else false with the latest
// such line's date and its source document's code.
bool KontrolaDatumuKarty(int nSklad, int nMaterial, const QDate& dDatum, QDate& dPosledny, QString& sDoklad);

// The warehouse states of the years nOd to nDo (index 0 for nOd; "3" for a year
// without a row), their rows of ksz.uzavierky read under an update lock and, with
// bParametre, the years' rows of ksz.lokal_param locked first: what a function that
// moves the states reads before anything else. Raises EKolmar.
QList<QString> StavySkladu(int nOd, int nDo, bool bParametre);
