#pragma once
#include "support/ClientSession.h"
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A client firm of 2026 (DIČ 2020123456, IČ DPH SK2020123456) with source documents
// of the EC sales list seeded straight into their tables: issued invoices, cash
// documents and tax documents of received advances, each of a partner with a VAT
// number; function 52 and its dialog run as the documents' overviews run them.
struct TSuhrnnyClient {
  TSuhrnnyClient();

  // The firm's row of year nRok: "Alfa & Beta s.r.o.", Šancová 12, 81105 Bratislava,
  // phone 02/44556677, mobile 0905/123456789, the tax office of Bratislava.
  void Firma(int nRok);
  // A record of folder nZlozka with that code, straight into the register.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2026);
  // A partner with these numbers.
  int Partner(const QString& sICDPH, const QString& sDic = QStringLiteral("2120000001"));
  // An issued invoice supplied on dDodania to nPartner (class 31, folder 30).
  int Faktura(const QDate& dDodania, int nPartner = 0);
  // A cash document of type sTyp ("P" receipt, "V" expenditure) dated dDatum.
  int Pokladnicny(const char* sTyp, const QDate& dDatum, int nPartner = 0);
  // A tax document of a received advance supplied on dDodania (class 28).
  int Preddavok(const QDate& dDodania, int nPartner = 0);
  // A VAT record of document nDoklad, line nRiadok, with base sZaklad.
  void DPH(int nDoklad, int nRiadok, const char* sZaklad, const char* sStrana = "VYS");
  // An EC sales list row of nDoklad written straight into its table (a fixture of
  // the report, as function 52 would have left it).
  void Riadok(int nDoklad, const QString& sICDPH, const QString& sKod, const char* sSuma);

  // "kind|amount|v_dic|v_icdph|p_dic|p_icdph" of nDoklad's rows, goods first.
  QStringList Riadky(int nDoklad);
  // Function 52 for nDoklad with these dialog values, as the documents' functions
  // hand it on; its success. sLog gets the function log and the messages.
  bool Funkcia52(int nDoklad, const char* sZaradit, const char* sTovar, const char* sSluzby,
                 const QString& sKod = {}, QString* sLog = nullptr);

  TClientSession s;
  int nPartner = 0;
};
