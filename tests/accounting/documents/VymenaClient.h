#pragma once
#include "accounting/documents/UCT_VymenaDokladov.h"
#include "support/ClientSession.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// A client database of the exchange's firm (IČO 12345678, DIČ 2020123456, IČ DPH
// SK2020123456 unless told otherwise) in 2026, a monthly VAT payer in June, its
// annual closing not begun, working date 15 June 2026: the output VAT code "920"
// and the partner "Alfa & <Beta>" (IČO 11111111) under code sPartner. The documents
// of the source database are written straight into its tables, as the program
// leaves them.
struct TVymenaKlient {
  static constexpr int nZlozkaZalFaktur = 34, nZlozkaDanovych = 401, nZlozkaFaktur = 30, nZlozkaZaloh = 29;
  using TDruh = TUCT_VymenaDokladov::TDruh;

  explicit TVymenaKlient(const QString& sPartner = QStringLiteral("P0001"), const QString& sIco = QStringLiteral("12345678"));

  // A register row of folder nZlozka in 2026, its record number.
  int Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov = {});
  // The advance invoice ZF1 of 1 000.00 to the partner, paid in full, dated 10 June
  // with a control-statement date of 30 June; one line.
  int ZalohovaFaktura();
  // A received advance of 1 000.00 of 10 June with the pairing symbol 2026060001;
  // nDanDoklad: its tax document (with VAT 186.99 at code 920), 0: none yet.
  int Zaloha(int nDanDoklad = 0);
  // The tax document DD1 of that advance (813.01 + 186.99) for advance invoice
  // nZalFaktura, its line's VAT record in June; its record number. Its control
  // statement date stays empty.
  int DanovyDoklad(int nZalFaktura);
  // The invoice FV1 of 2 000.00 + 460.00 VAT whose second line draws advance
  // nZaloha with -813.01 and VAT -186.99: 1 460.00, without due date.
  int Faktura(int nZaloha);

  // The value of a query as text (bound :c = nCislo), "" for NULL.
  QString Text(const QString& sSql, int nCislo = 0);
  QStringList Spravy() const { return s.MessageTexts(); }

  TClientSession s;
  int nEUR = 0, nKod = 0, nPartner = 0;
};
