#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct TSLU_PrikazData;
struct TSLU_PrikazRiadok;
struct TSLU_ZdrojeExportu;
class TSLU_SepaXml;

// The SEPA credit transfer file of one payment order (ISO 20022 pain.001.001.03):
// one payment block with one transaction per payee row, in UTF-8 without a
// byte-order mark, every line ended by CR LF, two blanks of indentation a level.
// Everything the schema restricts is checked first, naming the row and the field;
// the finished text is then validated against the schema the program carries, and
// only a valid file replaces one of the same name.
class TSLU_SepaPrikaz {
public:
  // How a payment is identified to the payee (EndToEndId).
  static constexpr int nLenVS = 1;      // the variable symbol alone
  static constexpr int nKombinacia = 2; // "/VS" + VS + "/SS" + SS + "/KS" + KS

  // Writes "SEPA_" + payer bank code + "_" + DDMM of the issue date + ".xml" into the
  // folder sPriecinok (taken as it is, its name not folded) and warns that the bank's
  // program is to import it. False after the failure was reported; no file is then
  // written or changed.
  static bool ExportSEPA(const TSLU_PrikazData& prikaz, const QString& sPriecinok, int nOznacenie,
                         const TSLU_ZdrojeExportu& zdroje);

private:
  // The values of one transaction as they go into the file.
  struct TTransakcia {
    int nRiadok = 0;
    QString sInstrId;
    QString sEndToEndId;
    Currency nSuma;
    QString sBic;
    QString sNazov;
    QString sIban;
    QString sUstrd;
  };

  TSLU_SepaPrikaz(const TSLU_PrikazData& prikaz, int nOznacenie, const TSLU_ZdrojeExportu& zdroje);
  TTransakcia Transakcia(const TSLU_PrikazRiadok& riadok, int nPoradie, int nOznacenie,
                         const TSLU_ZdrojeExportu& zdroje) const;
  QString Subor(const QString& sPriecinok) const;
  void Skontroluj() const;
  static void SkontrolujTransakciu(const TTransakcia& t);
  QByteArray Xml() const;
  void ZapisHlavicku(TSLU_SepaXml& xml) const;
  void ZapisPlatbu(TSLU_SepaXml& xml) const;
  void ZapisPlatitela(TSLU_SepaXml& xml) const;
  static void ZapisTransakciu(TSLU_SepaXml& xml, const TTransakcia& t);

  const TSLU_PrikazData& prikaz;
  QDateTime dT0;
  QString sNazovFirmy;
  QString sPmtInfId;
  QString sCtrlSum;
  QList<TTransakcia> aTransakcie;
};
