// The check of 10 000 partners against a VAT-payer list of 300 000 items on disk
// (after its download), against reading the list file alone: the time of each and
// their ratio (goal: under 30 s, within 2x of the read).
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "codelists/partners/CIS_ObparPrehlad.h"
#include "codelists/partners/CIS_ZoznamDPHKontrola.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int nPartnerov = 10000;
constexpr int nPoloziek = 300000;

// Partners SK0000000000 + i; every other one is listed.
void Zasej(TBenchSession& s) {
  // The number is the partner's refer times 30, padded to ten digits: partner 1 gets SK0000000030,
  // partner 2 SK0000000060. ZapisZoznam steps by 60, so the partners with an even refer are the
  // listed ones. lpad also cuts longer texts, so refer stays unique up to 99999 partners.
  s.owner.ExecScript(QStringLiteral(
      "WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT 11, 2026, lpad(g::text, 5, '0'), 'Partner ' || g, 0, 0 FROM generate_series(1, %1) g "
      "  RETURNING cislo_subjektu, refer) "
      "INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, icdph) "
      "  SELECT cislo_subjektu, 'P' || refer, 'SK' || lpad((refer::int * 30)::text, 10, '0') FROM p")
                         .arg(nPartnerov));
}

void ZapisZoznam(const QString& sCesta) {
  QFile f(sCesta);
  if (!f.open(QIODevice::WriteOnly))
    throw EKolmar(f.errorString());
  f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZoznamSubjektovRegistrovanychkDPH>\r\n"
          "<DatumAktualizacieZoznamu>01012026</DatumAktualizacieZoznamu>\r\n<DS_DPHS>\r\n");
  // Item i carries i * 60 in ten digits: item 1 is SK0000000060, which is partner 2. The highest
  // partner number is 10000 * 30 = 300000, reached by item 5000; the later items match nobody and
  // just give the list its full size.
  for (int i = 1; i <= nPoloziek; ++i)
    f.write(QStringLiteral("<ITEM><IC_DPH>SK%1</IC_DPH><NAZOV_SUBJEKTU>Firma %2 s.r.o.</NAZOV_SUBJEKTU>"
                           "<OBEC>Bratislava</OBEC><PSC>81101</PSC><ULICA_CISLO>Hlavná %2</ULICA_CISLO></ITEM>\r\n")
                .arg(qint64(i) * 60, 10, 10, QLatin1Char('0'))
                .arg(i)
                .toUtf8());
  f.write("</DS_DPHS>\r\n</ZoznamSubjektovRegistrovanychkDPH>\r\n");
}
} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TBenchSession session;
    Zasej(session);
    QTemporaryDir home;
    // The list is written, read and checked under this temporary folder, which Qt deletes with
    // home, so home has to live until the check is done.
    SYS_Global->sExePath = home.path() + QLatin1Char('/');
    const TCIS_ZoznamDPHKontrola& k = TCIS_ZoznamDPHKontrola::Platitelia();
    QDir().mkpath(k.Priecinok());
    ZapisZoznam(k.Priecinok() + k.sSubor);

    QElapsedTimer t;
    t.start();
    const int nCitane = int(k.Citaj(k.Priecinok() + k.sSubor).size());
    const double nCitanie = Ms(t);
    // A reading that lost items would make the time, and so the ratio, meaningless; it ends the
    // run instead.
    if (nCitane != nPoloziek)
      throw EKolmar(QStringLiteral("%1 items read").arg(nCitane));

    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    if (!CreateFunkcia(11, TCIS_ObparPrehlad::nFunkciaKontrolaDPH, prehlad, 11) || !prehlad->frmParam->FInit({}))
      throw EKolmar(QStringLiteral("the function could not be created"));
    prehlad->frmParam->tblParams.FieldByName(QStringLiteral("STAHOVAT")).SetAsString(QStringLiteral("N"));
    const TSYS_Result r = session.module.SQLConnect.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.obchodni_partneri"));
    for (int i = 0; i < r.RowCount(); ++i)
      prehlad->aSubjekty << int(r.AsInteger(i, 0));
    // The partners are put into aSubjekty directly, so the count beside it is set here to agree
    // with the list.
    prehlad->nPocetSub = int(prehlad->aSubjekty.size());
    SYS_AuditLog->StartAudit(); // the warnings go to the log, not to message boxes
    // Restarted here so that creating the function and selecting the partners do not count; the
    // time covers FOstatne alone.
    t.restart();
    prehlad->FOstatne();
    const double nKontrola = Ms(t);
    // Counted in the database, so the run proves that the results were stored: half of 10000, the
    // even partners, must hold 'A'.
    const int nPlatne = session.module.SQLConnect
                            .Value(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri WHERE icdph_platne = 'A'"))
                            .toInt();
    if (nPlatne != nPartnerov / 2)
      throw EKolmar(QStringLiteral("%1 partners found valid").arg(nPlatne));
    FreeFunkcia(prehlad);
    // Both goals are printed, not enforced: a check of 3000 ms against a read of 2000 ms prints
    // 1.50x, and a slower one still returns 0.
    std::printf("VAT-payer check of %d partners against %d items: %.0f ms; reading the list alone %.0f ms; "
                "ratio %.2fx (goal: under 30 s, within 2x)\n",
                nPartnerov, nPoloziek, nKontrola, nCitanie, nKontrola / nCitanie);
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_zoznam_dph: %s\n", e.Text().toUtf8().constData());
    return 1;
  }
}
