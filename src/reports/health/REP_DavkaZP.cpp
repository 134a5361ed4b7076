/*
 * Builds the text batch for a health insurer and supplies the lookups that the insurer reports
 * share. A caller adds the lines in the order they are to stand in the file, through Hlavicka and
 * Zaznam, and then calls Zapis once they are complete. Zaznam cleans the values and gathers both
 * the finished lines and the notes of changed values; Zapis turns the lines into bytes, writes
 * them and reports the notes. The static methods keep no state and can be used without a batch.
 */
#include "reports/health/REP_DavkaZP.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_Kodovanie.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/report/SYS_Report.h"

#include <QDir>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr const char* sKodovanie = "ISO-8859-2";

// A folder level named by database text: a plain name, never a path.
bool PlatnyKod(const QString& sKod) {
  // An empty name, "." or ".." would not lead one level down, so the file would land in another
  // folder.
  if (sKod.isEmpty() || sKod == S(".") || sKod == S(".."))
    return false;
  return std::none_of(sKod.begin(), sKod.end(),
                      [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; });
}

} // namespace

// The caller recognises a missing insurer by nCislo being 0. Should two rows share a code, the one
// with the lowest cislo_subjektu is taken, so the choice stays the same from run to run.
TREP_ZPPoistovna TREP_DavkaZP::Poistovna(const QString& sPolozka) {
  auto q = CreateQuery();
  q->SQL = QStringList{S("SELECT zp.cislo_subjektu, zp.pobocka, rtrim(s.refer) AS refer, zp.platitel, zp.ico "
                         "FROM ksz.mzd_zp zp LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = zp.cislo_subjektu "
                         "WHERE rtrim(s.refer) = :kod ORDER BY zp.cislo_subjektu LIMIT 1")};
  // Trimming lets a code of one character match too: "7 - X" gives "7 " and then "7".
  q->SetParam(S("kod"), sPolozka.left(2).trimmed());
  q->Open();
  TREP_ZPPoistovna p;
  if (q->IsEmpty())
    return p;
  p.nCislo = q->FieldByName(S("cislo_subjektu")).AsInteger();
  p.sRefer = q->FieldByName(S("refer")).AsString();
  p.sPobocka = q->FieldByName(S("pobocka")).AsString();
  p.sPlatitel = q->FieldByName(S("platitel")).AsString();
  p.sIco = q->FieldByName(S("ico")).AsString();
  return p;
}

// "19-1234567890" gives "000019" and "1234567890"; "1234567890" gives "000000" and the same
// number. A prefix longer than six characters is padded by nothing and is not cut.
TREP_DavkaZP::TUcet TREP_DavkaZP::RozdelUcet(const QString& sUcet) {
  const QString s = sUcet.trimmed();
  const qsizetype n = s.indexOf(u'-');
  if (n < 0)
    return {S("000000"), s.left(10).trimmed()};
  return {s.left(n).rightJustified(6, u'0'), s.mid(n + 1, 10).trimmed()};
}

QString TREP_DavkaZP::NazovZamestnavatela(const TSYS_DataSet& qFirma) {
  if (qFirma.IsEmpty())
    return QString();
  const QString sNazov = qFirma.FieldByName(S("firma_nazov")).AsString();
  const QString sNazov2 = qFirma.FieldByName(S("firma_nazov2")).AsString();
  return sNazov2.isEmpty() ? sNazov : sNazov + u' ' + sNazov2;
}

QString TREP_DavkaZP::Vycisti(const QString& sHodnota) {
  QString s;
  s.reserve(sHodnota.size());
  bool bAscii = true;
  for (const QChar c : sHodnota) {
    // Dropped, not replaced: "a|b" becomes "ab".
    if (c == u'|' || c.category() == QChar::Other_Control)
      continue;
    bAscii = bAscii && c.unicode() < 0x80;
    s += c;
  }
  // ASCII text is the same in ISO-8859-2, so the conversion there and back is spared.
  if (bAscii)
    return s;
  // What the character set lacks is folded on the way in; reading it back gives
  // the value the insurer sees.
  return ZKodovania(DoKodovaniaSoSkladanim(s, sKodovanie), sKodovanie).value_or(s);
}

// The number of records is taken from the caller, not counted here, so it must agree with the
// records added. An invalid date gives an empty field. The fields with an empty name hold the
// constant "1", which cleaning cannot alter, so no warning ever names them.
void TREP_DavkaZP::Hlavicka(const QString& sDruh, const QString& sTyp, const QString& sIco, const QString& sDruhe,
                            const QString& sIdentifikator, const QDate& dDatum, int nZaznamov,
                            bool bKoncovyOddelovac) {
  Zaznam(S("Hlavička dávky"),
         {{S("druh"), sDruh},
          {S("typ"), sTyp},
          {S("IČO"), sIco.trimmed()},
          {S("identifikácia"), sDruhe.trimmed()},
          {S("kód poisťovne"), sIdentifikator.trimmed()},
          {S("dátum"), dDatum.toString(S("yyyyMMdd"))},
          {QString(), S("1")},
          {S("počet záznamov"), QString::number(nZaznamov)},
          {QString(), S("1")},
          {QString(), S("1")}},
         bKoncovyOddelovac);
}

void TREP_DavkaZP::Zaznam(const QString& sKto, const QList<TPole>& aPolia, bool bKoncovyOddelovac) {
  QStringList a;
  a.reserve(aPolia.size());
  for (const auto& [sPole, sHodnota] : aPolia) {
    const QString s = Vycisti(sHodnota);
    // The three texts are filled in by one call, so a "%1" inside a value is not taken for a
    // placeholder.
    if (s != sHodnota)
      aZmeny << S("%1, údaj %2: \"%3\"").arg(sKto, sPole, s);
    a << s;
  }
  // Empty fields keep their place: "N", "" and "12" give "N||12", or "N||12|" with the closing
  // separator.
  aRiadky << a.join(u'|') + (bKoncovyOddelovac ? S("|") : QString());
}

// Only composes the path: it neither creates nor checks the folders. Its levels must stay those
// that Zapis walks through.
QString TREP_DavkaZP::Priecinok(const QString& sKod) {
  return QDir(SYS_Global->sExePath).filePath(S("ZP/") + GetNazovDatabazy() + u'/' + sKod);
}

QString TREP_DavkaZP::Zapis(const QString& sKod, const QString& sSubor) const {
  // Both names are checked before the first folder is made, so a refused name leaves nothing
  // behind on the disk. The message shows the name without its control characters.
  if (!PlatnyKod(sKod))
    throw EKolmar(S("Kód zdravotnej poisťovne \"%1\" nemôže byť názvom priečinka !").arg(Vycisti(sKod)));
  if (!PlatnyKod(GetNazovDatabazy()))
    throw EKolmar(S("Názov databázy \"%1\" nemôže byť názvom priečinka !").arg(Vycisti(GetNazovDatabazy())));
  // Each level is made where it is missing; a level that cannot be made shows in
  // the failure of the write that follows.
  QDir d(SYS_Global->sExePath);
  // The levels run from the outside in, because mkdir makes one level only and needs its parent to
  // exist.
  for (const QString& s : {S("ZP"), GetNazovDatabazy(), sKod}) {
    if (!d.exists(s))
      d.mkdir(s);
    d.setPath(d.filePath(s));
  }
  const QString sCesta = d.filePath(sSubor);
  // The join puts CR LF between the lines and the added one closes the last. Plain DoKodovania is
  // enough, since the values were folded into the character set when Zaznam took them.
  WriteFileWhole(sCesta, DoKodovania(aRiadky.join(S("\r\n")) + S("\r\n"), sKodovanie));
  if (!aZmeny.isEmpty())
    SYS_Error->SetWarning(S("Niektoré údaje dávky boli upravené, lebo obsahovali znaky, ktoré dávka nemôže "
                            "obsahovať:\r\r") +
                          aZmeny.join(u'\r'));
  SYS_Error->SetWarning(S("Bol vytvorený súbor \r\r") + sCesta + S("\r\r( treba ho poslať do zdravotnej poisťovne )"));
  return sCesta;
}

QList<TREP_DavkaZP::TPole> TREP_DavkaZP::PoliaZamestnavatela(const TSYS_DataSet& qFirma, const TSYS_DataSet& qMzdy,
                                                             const QString& sPlatitel, bool bPrazdnyUcet) {
  const auto pole = [](const TSYS_DataSet& q, const char* sPole) {
    return q.IsEmpty() ? QString() : q.FieldByName(S(sPole)).AsString();
  };
  const QString sUcet = pole(qMzdy, "ucet");
  // A blank account with bPrazdnyUcet gives two empty parts; without it RozdelUcet makes "000000"
  // and an empty number.
  const TUcet ucet = bPrazdnyUcet && sUcet.trimmed().isEmpty() ? TUcet() : RozdelUcet(sUcet);
  const int nBanka = qMzdy.IsEmpty() ? 0 : qMzdy.FieldByName(S("banka")).AsInteger();
  return {{S("názov"), NazovZamestnavatela(qFirma)},
          {S("IČO"), pole(qFirma, "ico")},
          {S("číslo platiteľa"), sPlatitel},
          {S("DIČ"), pole(qFirma, "dic")},
          {S("telefón"), pole(qFirma, "telefon")},
          {S("fax"), pole(qMzdy, "fax")},
          {S("e-mail"), pole(qFirma, "email")},
          {S("kód banky"), nBanka ? GetReferSubjektu(nBanka) : QString()},
          {S("predčíslie účtu"), ucet.sPredcislie},
          {S("číslo účtu"), ucet.sCislo}};
}

// Each item must begin with the code, because Poistovna reads it back from the first two
// characters. The coalesce keeps an insurer without a name: a null name would make the whole
// joined text null.
QStringList TREP_DavkaZP::Poistovne() {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT rtrim(s.refer) || ' - ' || coalesce(s.nazov, '') FROM ksz.mzd_zp zp "
        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = zp.cislo_subjektu ORDER BY s.refer, zp.cislo_subjektu"));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

// Unlike RozdelUcet, this leaves the prefix as written: "19-1234567890" prints as "19" and
// "1234567890", and an account without "-" has an empty prefix, not zeros.
void TREP_DavkaZP::BankaPremenne(TSYS_Report& report, const TSYS_DataSet& qMzdy, int nBezPomlcky) {
  const auto mzdy = [&qMzdy](const char* s) { return qMzdy.IsEmpty() ? QString() : qMzdy.FieldByName(S(s)).AsString(); };
  // Text that is empty or no number gives 0, which stands for no bank and leaves both bank
  // variables empty.
  const int nBanka = mzdy("banka").toInt();
  const QString sUcet = mzdy("ucet").trimmed();
  const qsizetype nPomlcka = sUcet.indexOf(u'-');
  report.SetVariable(S("BANKA"), nBanka ? GetNazovSubjektu(nBanka) : QString());
  report.SetVariable(S("PREDCISLIE"), nPomlcka < 0 ? QString() : sUcet.left(nPomlcka));
  report.SetVariable(S("UCET"), nPomlcka < 0 ? sUcet.left(nBezPomlcky) : sUcet.mid(nPomlcka + 1, 10));
  report.SetVariable(S("KOD_BANKY"), nBanka ? GetReferSubjektu(nBanka) : QString());
}
