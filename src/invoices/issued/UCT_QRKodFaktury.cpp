/*
 * Turns an issued invoice's header into the text of its payment QR code and refreshes that text in
 * stored headers. QRKodFaktury joins header fields with one bank account row, which CitanieUctu
 * describes as a statement with parameters. CitaniaQRKodu hands out that same read, so both places
 * ask for the account in identical terms. ObnovQRKody selects headers under the column names
 * QRKodFaktury looks up, then writes what it returns.
 */
#include "invoices/issued/UCT_QRKodFaktury.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/bysquare/TPayBySquare.h"
#include "system/core/bysquare/TPayBySquareError.h"
#include "system/core/bysquare/TPayment.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

namespace {
// The bank account nUcet's IBAN and BIC with the firm's name.
TSYS_Connection::TRead CitanieUctu(int nUcet) {
  // QRKodFaktury reads the columns by position: 0 IBAN, 1 BIC, 2 firm name. The name is a
  // subselect for the working year, so an account is still returned when that year has no firm
  // row.
  return {QStringLiteral("SELECT b.iban, b.swift, (SELECT f.firma_nazov FROM ksz.firma f WHERE f.rok = :rok) "
                         "FROM ksz.bankove_ucty b WHERE b.cislo_subjektu = :ucet"),
          {{QStringLiteral("ucet"), nUcet}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}}, {}, {}};
}
} // namespace

QString QRKodFaktury(const TSYS_DataSet& h) {
  const int nUcet = h.FieldByName("UCET_BANKY").AsInteger();
  const Currency nSuma = h.FieldByName("SUMA_CM").AsCurrency();
  // A zero amount passes and still makes a payload.
  if (nUcet <= 0 || nSuma < Currency())
    return {};
  const TSYS_Connection::TRead citanie = CitanieUctu(nUcet);
  const TSYS_Result ucet = SYS_ConnectionForm->SQLConnect.Exec(citanie);
  if (ucet.RowCount() == 0)
    return {};
  try {
    TPayBySquare doklad;
    doklad.SetInvoiceID(StrToAscii(h.FieldByName("REFER").AsString().trimmed()));
    TPayment& platba = doklad.GetPayment(0);
    // An IBAN stored in groups, such as "sk12 3456", goes in as "SK123456".
    platba.SetIBAN(ucet.AsString(0, 0).trimmed().remove(QLatin1Char(' ')).toUpper());
    platba.SetBIC(ucet.AsString(0, 1).trimmed().toUpper());
    platba.Amount = nSuma.RoundHalfUp(2);
    platba.SetCurrencyCode(h.FieldByName("MENA_REFER").AsString().trimmed().toUpper());
    platba.SetVariableSymbol(GetCislice(h.FieldByName("PARZNAK").AsString(), 10));
    platba.SetConstantSymbol(GetCislice(h.FieldByName("KONST_SYM_REFER").AsString(), 4));
    platba.SetSpecificSymbol(GetCislice(h.FieldByName("SPEC_SYM").AsString(), 10));
    platba.SetPaymentNote(StrToAscii(h.FieldByName("NAZOV").AsString().trimmed()));
    platba.SetBeneficiaryName(StrToAscii(ucet.AsString(0, 2).trimmed()));
    const QString sText = QString::fromUtf8(doklad.Data());
    // Text starting with "-1" counts as no payload, the same as a missing account.
    return sText.startsWith(QLatin1String("-1")) ? QString() : sText;
  } catch (const TPayBySquareError& e) {
    throw EKolmar(QString::fromStdString(e.what()));
  }
}

void ObnovQRKody(const QList<int>& aDoklady) {
  if (aDoklady.isEmpty())
    return;
  QStringList aCisla;
  for (int n : aDoklady)
    aCisla << QString::number(n);
  auto q = CreateQuery();
  // The aliases mena_refer and konst_sym_refer must match the fields QRKodFaktury reads. The left
  // joins keep invoices that have no currency or constant symbol.
  q->SQL = QStringList{QStringLiteral(
      "SELECT h.cislo_subjektu, s.refer, h.ucet_banky, h.suma_cm, m.refer AS mena_refer, h.parznak, "
      "k.refer AS konst_sym_refer, h.spec_sym, s.nazov FROM ksz.pohladavky_hlavicka h "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = h.konst_sym "
      "WHERE h.cislo_subjektu = ANY(string_to_array(:doklady, ',')::integer[])")};
  // Numbers 5 and 8 travel as the single parameter "5,8". A number given twice still selects its
  // header once.
  q->SetParam(QStringLiteral("doklady"), aCisla.join(QLatin1Char(',')));
  q->Open();
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  for (q->First(); !q->Eof(); q->Next()) {
    const QString sQR = QRKodFaktury(*q);
    // An empty payload is written as NULL, which clears an earlier code.
    c.ExecLater(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET qr_kod = :qr WHERE cislo_subjektu = :d"),
                {{QStringLiteral("qr"), sQR.isEmpty() ? QVariant() : QVariant(sQR)},
                 {QStringLiteral("d"), q->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()}});
  }
}

// ---- the bank account read in a save's first trip

QList<TSYS_Connection::TRead> CitaniaQRKodu(const TSYS_DataSet& h) {
  // A header without the account (other receivables) makes no payload.
  const TSYS_Field* pUcet = h.FindField(QStringLiteral("UCET_BANKY"));
  const int nUcet = pUcet ? pUcet->AsInteger() : 0;
  // The amount is not looked at here, so a negative invoice still lists the read.
  return nUcet > 0 ? QList<TSYS_Connection::TRead>{CitanieUctu(nUcet)} : QList<TSYS_Connection::TRead>();
}
