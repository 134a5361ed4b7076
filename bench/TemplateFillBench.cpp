// The agency's files filled from form templates: the report of irregular incomes of
// March 2012 (period of payment April 2012) from the template of 2011 (vp_0111.sbl)
// over 1 000 apportionment lines, on the data of the report's bench of 2026 moved to
// 2012, and the single registration list of one employee (his data loaded, the
// template of the registration filled and written). Each against one SELECT of the
// same rows through the same connection in the same run; time and statements, the
// median of three.
//   bench_template_fill [employees]
#include "BenchApp.h"
#include "PremiumReportData.h"
#include "SPReportBench.h"
#include "reports/insurance/REP_MZDNpForm.h"
#include "reports/insurance/REP_MZDNpUdaje.h"
#include "reports/insurance/REP_MZDRegListFOForm.h"
#include "system/core/runtime/SYS_Error.h"

#include <QComboBox>
#include <cstdio>

namespace {

// The employee Z00001 made whole for his registration: name, address, contacts,
// marital status, a main contract and a wage account.
const char* const sPracovnik = R"(
UPDATE ksz.mzd_zakladne_udaje SET priezvisko = 'Zamestnanec', meno = 'Ján', pohlavie = 'M', datum_nar = DATE '1980-01-01',
  miesto_nar = 'Nitra', ulica = 'Hlavná', cislo = '12/3', obec = 'Nitra', psc = '94901', telefon = '0905111222',
  email = 'jan@post.sk';
UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE zmluva = 1;
WITH b AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (901, 2026, '0900',
  'Slovenská sporiteľňa', 0, 0) RETURNING cislo_subjektu),
 h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) VALUES (929, 2026, 'U1', 0, 0)
  RETURNING cislo_subjektu),
 u AS (INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik)
  SELECT h.cislo_subjektu, z.cislo_subjektu FROM h, ksz.subjekty z WHERE z.zlozka = 902 AND z.refer = 'Z00001'
  RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_ucty_polozka (cislo_subjektu, riadok, kod, cislo_uctu, kod_banky)
  SELECT u.cislo_subjektu, 1, 'M1', '1234567890', b.cislo_subjektu FROM u, b;
)";

// What the registration reads, asked at once: the employee with his contract.
const char* const sJedenPracovnik = R"(
SELECT z.*, p.zac_ppv, p.ukon_ppv FROM ksz.mzd_zakladne_udaje z
  LEFT JOIN ksz.mzd_zmluvy_hlavicka h ON h.pracovnik = z.cislo_subjektu
  LEFT JOIN ksz.mzd_zmluvy_polozka p ON p.cislo_subjektu = h.cislo_subjektu AND p.hlavna = 'A'
 WHERE z.cislo_subjektu = :p)";

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Form templates: the report of irregular incomes of %d lines from the template of 2011, the single "
                "registration list\n",
                nZamestnancov);
    TBenchSession s;
    // The data of 2026 in the working year 2012, whose periods the template serves.
    const auto rok2012 = [](const char* s) { return QString::fromUtf8(s).replace(QStringLiteral("2026"), QStringLiteral("2012")); };
    s.owner.ExecScript(rok2012(sPremiumReportData).arg(nZamestnancov).arg(0));
    s.owner.ExecScript(rok2012(sVppReportData).arg(1));
    s.owner.ExecScript(rok2012(sPracovnik));
    TREP_MZDNpForm f;
    OtvorMarec(f);
    SYS_Global->sRok = QStringLiteral("2012");
    const auto pVzor = TREP_MZDNpUdaje(2012, 3).OpenPriloha();
    bool bSplnene = true;
    // The goal: the totals and the rows, the configuration and the firm, and the
    // employer's bank as the template names it.
    if (MerajExportSP(s, "bench_template_fill", QStringLiteral("vp_0111"), [&] { f.ExportVPP2012(); }, *pVzor,
                      nZamestnancov, QStringLiteral("XML/vzor_VPP_201204_R.xml"), 5, bSplnene,
                      QStringLiteral(KOLMARX_SOURCE_DIR), {QStringLiteral("images/vp_0111.sbl")}))
      return 1;

    // The registration of Z00001: his data loaded (one statement) and the file written.
    QTemporaryDir dir;
    SYS_Global->sExePath = dir.path() + u'/';
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    QDir().mkpath(dir.filePath(QStringLiteral("images")));
    QFile::copy(QStringLiteral(KOLMARX_SOURCE_DIR "/images/fo_prihlaska_0111.sbl"),
                dir.filePath(QStringLiteral("images/fo_prihlaska_0111.sbl")));
    const int nPracovnik =
        s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 902 AND refer = 'Z00001'"))
            .toInt();
    TREP_MZDRegListFOForm r;
    r.FormCreate();
    r.FInit(902, 902);
    r.tblParam.Edit();
    r.tblParam.FieldByName("DATUM_VYPLNENIA").SetAsDate(QDate(2012, 3, 2));
    r.tblParam.FieldByName("PRACOVNIK").SetAsInteger(nPracovnik);
    r.tblParam.FieldByName("PRACOVNIK_REFER").SetAsString(QStringLiteral("Z00001"));
    std::vector<double> aExport, aSelect, aPomer;
    qint64 nPrikazov = 0;
    TSYS_Connection& c = s.module.SQLConnect;
    for (int i = 0; i < 4; ++i) {
      for (const QString& sSubor : QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files))
        QFile::remove(dir.filePath(QStringLiteral("XML/") + sSubor));
      SYS_Error->Reset();
      QElapsedTimer t;
      t.start();
      c.Exec(QString::fromUtf8(sJedenPracovnik), {{QStringLiteral("p"), nPracovnik}});
      const double nSelect = Ms(t);
      const TBenchTrips trips(c);
      t.restart();
      r.NacitajPracovnika(nPracovnik);
      r.btnExportClick();
      const double nExport = Ms(t);
      nPrikazov = trips.WithoutSavepoints();
      if (SYS_Error->Failed() || QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files).size() != 1) {
        std::fprintf(stderr, "bench_template_fill: the registration's export failed\n");
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      aSelect.push_back(nSelect);
      aExport.push_back(nExport);
      aPomer.push_back(nExport / nSelect);
    }
    const bool bCiel = nPrikazov <= 1 && Median(aPomer) <= 3;
    bSplnene = bSplnene && bCiel;
    std::printf("  RLFO     one SELECT %8.1f ms; load and export %8.1f ms (median of 3), %lld statements (goal 1), "
                "ratio %.2f: %s\n",
                Median(aSelect), Median(aExport), nPrikazov, Median(aPomer), bCiel ? "met" : "MISSED");
    std::printf("  goal: statements as stated and within 3x of the SELECT: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_template_fill: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
