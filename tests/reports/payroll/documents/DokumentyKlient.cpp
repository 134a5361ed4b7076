/*
 * Sets up the shared state that the payroll document tests run on and puts the global parts of it
 * back afterwards. The constructor fixes the working year and clock, copies templates and pictures
 * into the temporary home, then fills the firm row. Tests add employees and firm values by direct
 * SQL, run a dialog, and read back what reached the report.
 */
#include "DokumentyKlient.h"

#include "support/SourceDir.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"

#include <QDir>
#include <QFile>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TDokumentyKlient::TDokumentyKlient() : sOldRok(SYS_Global->sRok) {
  SYS_Global->sRok = S("2026");
  TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 3, 3), QTime(9, 0)); });
  QDir().mkpath(home.File(S("images")));
  for (const QString& sPriecinok : {S("reports"), S("images")})
    for (const QString& sSubor : QDir(SourceDir() + u'/' + sPriecinok)
                                     .entryList({S("frx_mzd_pracovna_zmluva*"), S("mz_pracovna_zmluva*"),
                                                 S("frx_mzd_dohoda*"), S("mz_dohoda*"), S("mz_oznamenie_vynimka*"),
                                                 S("frx_mzd_vypoved*"), S("frx_mzd_ou_*"), S("frx_mzd_vyhlasenie_oop*"),
                                                 S("oop_*"), S("mz_ou_*")}))
      QFile::copy(SourceDir() + u'/' + sPriecinok + u'/' + sSubor, home.File(sPriecinok + u'/' + sSubor));
  // Firma only updates, so the row must exist first; a row already there is kept and overwritten
  // column by column.
  s.owner.Exec(S("INSERT INTO ksz.firma (rok) VALUES (2026) ON CONFLICT DO NOTHING"));
  Firma({{S("firma_nazov"), S("Alfa s.r.o.")}, {S("ulica"), S("Hlavná")}, {S("cislo"), S("5")},
         {S("psc"), S("81101")}, {S("obec"), S("Bratislava")}, {S("ico"), S("36123456")}});
}

// The year and clock outlive the fixture, so both are reset here, before the members are
// destroyed.
TDokumentyKlient::~TDokumentyKlient() {
  TSYS_Hodiny::Nastav({});
  SYS_Global->sRok = sOldRok;
}

void TDokumentyKlient::Firma(const TStlpce& aStlpce) {
  // Column names go into the SQL text because identifiers cannot be bound; values are bound.
  for (const auto& [sStlpec, v] : aStlpce)
    s.owner.Exec(S("UPDATE ksz.firma SET %1 = :v WHERE rok = 2026").arg(sStlpec), {{S("v"), v}});
}

int TDokumentyKlient::Zamestnanec(const QString& sNazov, const TStlpce& aStlpce) {
  // The code is the row count plus one, padded to four digits: an empty table gives Z0001.
  const int n = m.Zamestnanec(S("Z%1").arg(s.owner.Value(S("SELECT count(*) FROM ksz.mzd_zakladne_udaje")).toInt() + 1,
                                           4, 10, QLatin1Char('0')))
                    .nPracovnik;
  s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :p"), {{S("nazov"), sNazov}, {S("p"), n}});
  for (const auto& [sStlpec, v] : aStlpce)
    s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET %1 = :v WHERE cislo_subjektu = :p").arg(sStlpec),
                 {{S("v"), v}, {S("p"), n}});
  return n;
}

QString TDokumentyKlient::Premenna(const char* sMeno) const {
  return formulare.host.frxReport.Variable(S(sMeno)).toString();
}
