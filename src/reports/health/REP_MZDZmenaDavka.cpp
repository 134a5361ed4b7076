/*
 * Turns the rows of a report of changes into a batch object and makes the name of its file. Davka
 * joins three sources: the firm row qFirma, the year's configuration row qMzdy and the insurer in
 * v.zp. It adds the header first, then the employer, then walks t once from the first row to the
 * last. Subor depends on none of this and only composes a text.
 */
#include "reports/health/REP_MZDZmenaDavka.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A dataset without rows gives an empty text, so a missing firm or configuration row leaves its
// fields blank and no field is read from a record that is not there.
QString Pole(const TSYS_DataSet& q, const char* sPole) {
  return q.IsEmpty() ? QString() : q.FieldByName(S(sPole)).AsString();
}

// Takes its own copy, because remove changes the string in place. Only the plain blank goes; tabs
// and non-breaking spaces stay.
QString BezMedzier(QString s) { return s.remove(u' '); }

// The text, a blank and sDalsie when that is not empty.
QString SDalsim(const QString& s, const QString& sDalsie) { return sDalsie.isEmpty() ? s : s + u' ' + sDalsie; }

} // namespace

// The blanks go before the cut: "12 345 678" gives "12345678", while cutting first would keep "12
// 345 6". A shorter number is not padded, so the name gets shorter.
QString TREP_MZDZmenaDavka::Subor(const QString& sIco, const QDate& dDatum) {
  return BezMedzier(sIco).left(8) + dDatum.toString(S("yyMMdd")) + S(".601");
}

TREP_DavkaZP TREP_MZDZmenaDavka::Davka(const TVykaz& v, const TSYS_DataSet& qMzdy, const TSYS_DataSet& qFirma,
                                       TSYS_DataSet& t) {
  TREP_DavkaZP d;
  // The row count enters the header before the loop below reads the rows, so t must not gain or
  // lose rows in between.
  d.Hlavicka(v.sDruh, S("601"), Pole(qFirma, "ico"), v.zp.sIco, v.zp.Identifikator(), v.dDatum, t.RecordCount());
  // Zero stands for no bank; the bank's name and code then stay empty without a lookup.
  const int nBanka = qMzdy.IsEmpty() ? 0 : qMzdy.FieldByName(S("banka")).AsInteger();
  const QString sUcet = Pole(qMzdy, "ucet").trimmed();
  const TREP_DavkaZP::TUcet ucet = TREP_DavkaZP::RozdelUcet(sUcet);
  // Month and year take two digits each: March 2026 gives "03" and "26". Texts over their length
  // are cut without a message. The account number is filled with zeros from the left to ten
  // digits, "1234567" to "0001234567", and a longer one stays whole.
  d.Zaznam(S("Zamestnávateľ"),
           {{S("číslo platiteľa"), v.zp.sPlatitel.trimmed()},
            {S("kód poisťovne"), v.zp.sRefer},
            {S("pobočka"), v.zp.sPobocka},
            {S("mesiac"), S("%1").arg(v.nMesiac, 2, 10, QLatin1Char('0'))},
            {S("rok"), S("%1").arg(v.nRok % 100, 2, 10, QLatin1Char('0'))},
            {S("názov"), TREP_DavkaZP::NazovZamestnavatela(qFirma).left(60)},
            {S("IČO"), BezMedzier(Pole(qFirma, "ico"))},
            {QString(), QString()},
            {QString(), QString()},
            {S("DIČ"), Pole(qFirma, "dic")},
            {S("právna forma"), Pole(qMzdy, "pravna_forma").left(2)},
            {S("obec"), Pole(qFirma, "obec").left(25)},
            {S("súpisné číslo"), Pole(qMzdy, "cislo21").left(8)},
            {S("ulica"), SDalsim(Pole(qFirma, "ulica"), Pole(qMzdy, "cislo22")).left(35)},
            {S("PSČ"), BezMedzier(Pole(qFirma, "psc")).left(5)},
            {S("štát"), S("SR")},
            {S("telefón"), Pole(qFirma, "telefon").left(15)},
            {S("fax"), Pole(qMzdy, "fax").left(15)},
            {S("e-mail"), Pole(qFirma, "email").left(64)},
            {S("banka"), (nBanka ? GetNazovSubjektu(nBanka) : QString()).left(60)},
            {S("predčíslie účtu"), ucet.sPredcislie},
            {S("číslo účtu"), ucet.sCislo.rightJustified(10, u'0')},
            {S("kód banky"), (nBanka ? GetReferSubjektu(nBanka) : QString()).left(4)},
            {S("vyplnil"), v.sSpracoval.left(50)},
            {S("IBAN"), Pole(qMzdy, "iban")}});
  for (t.First(); !t.Eof(); t.Next()) {
    const QString sPorcis = t.FieldByName(S("PORCIS")).AsString();
    const QDate dDatum = t.FieldByName(S("DATUM")).AsDate();
    // Tested before the row is added. The exception ends the whole batch, so the caller gets no
    // partial one, and t stays on the row at fault.
    if (!dDatum.isValid())
      throw EKolmar(S("Riadok č. %1 nemá vyplnený dátum !").arg(sPorcis));
    // Holds t by reference, so it reads whichever row the loop stands on.
    const auto pole = [&t](const char* sPole, int nDlzka) { return t.FieldByName(S(sPole)).AsString().left(nDlzka); };
    d.Zaznam(S("Riadok č. %1 %2 %3").arg(sPorcis, pole("PRIEZVISKO", 36), pole("MENO", 24)),
             {{S("poradové číslo"), sPorcis},
              {S("rodné číslo"), t.FieldByName(S("RC")).AsString()},
              {S("titul"), pole("TITUL", 12)},
              {S("meno"), pole("MENO", 24)},
              {S("priezvisko"), pole("PRIEZVISKO", 36)},
              {S("kód"), pole("KOD", 2)},
              {S("platnosť"), pole("PLATNOST", 1)},
              {S("dátum"), dDatum.toString(S("yyyyMMdd"))}},
             true);
  }
  // The loop has moved the caller's dataset to its end; this puts it back on the first row.
  t.First();
  return d;
}
