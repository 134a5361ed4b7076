/*
 * Turns one invoice header row into the text of a PAY by square payment code. The account number
 * and the amount are tested first, then the account's IBAN and SWIFT and the firm's name for the
 * current year are read in one query, and these fill a single payment together with the header's
 * symbols. An empty result means there is no code to show, whereas an encoder error leaves as
 * EKolmar.
 */
#include "invoices/UCT_QRKodFaktury.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_ExportRoutines.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/core/bysquare/TPayBySquare.h"
#include "system/core/bysquare/TPayBySquareError.h"
#include "system/core/bysquare/TPayment.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_DataSet.h"

QString QRKodFaktury(const TSYS_DataSet& h) {
  const auto pole = [&h](const char* s) -> const TSYS_Field& { return h.FieldByName(QString::fromLatin1(s)); };
  const int nUcet = pole("UCET_BANKY").AsInteger();
  const Currency nSuma = pole("SUMA_CM").AsCurrency();
  // A zero amount still goes on to a code: 0 passes, -5 returns the empty text before the database
  // is asked.
  if (nUcet <= 0 || nSuma < Currency())
    return {};
  const TSYS_Result ucet = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT b.iban, b.swift, (SELECT f.firma_nazov FROM ksz.firma f WHERE f.rok = :rok) "
                     "FROM ksz.bankove_ucty b WHERE b.cislo_subjektu = :ucet"),
      {{QStringLiteral("ucet"), nUcet}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  if (ucet.RowCount() == 0)
    return {};
  try {
    TPayBySquare doklad;
    doklad.SetInvoiceID(StrToAscii(pole("REFER").AsString().trimmed()));
    TPayment& platba = doklad.GetPayment(0);
    platba.SetIBAN(ucet.AsString(0, 0).trimmed().remove(QLatin1Char(' ')).toUpper());
    platba.SetBIC(ucet.AsString(0, 1).trimmed().toUpper());
    platba.Amount = nSuma.RoundHalfUp(2);
    platba.SetCurrencyCode(pole("MENA_REFER").AsString().trimmed().toUpper());
    platba.SetVariableSymbol(GetCislice(pole("PARZNAK").AsString(), 10));
    platba.SetConstantSymbol(GetCislice(pole("KONST_SYM_REFER").AsString(), 4));
    platba.SetSpecificSymbol(GetCislice(pole("SPEC_SYM").AsString(), 10));
    platba.SetPaymentNote(StrToAscii(pole("NAZOV").AsString().trimmed()));
    platba.SetBeneficiaryName(StrToAscii(ucet.AsString(0, 2).trimmed()));
    const QString sText = QString::fromUtf8(doklad.Data());
    // The encoder's text can itself begin with "-1" in place of a code; it is mapped to the empty
    // text, so callers have one value to test for.
    return sText.startsWith(QLatin1String("-1")) ? QString() : sText;
  } catch (const TPayBySquareError& e) {
    throw EKolmar(QString::fromStdString(e.what()));
  }
}
