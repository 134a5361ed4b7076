// The type B income tax return's XML of every year from 2020 to 2025 for one state
// of the dialog, 100 exports each: the statements an export sends (the firm's row
// of the year, one) and the time of an export against the firm's row read through
// the same connection plus a plain write of the same bytes (goal: within 3x).
//   bench_dpfo_b [exports per year]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/income_tax/REP_JUDanPrijmuForm.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include "system/core/files/SYS_FileRoutines.h"

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nExportov = argc > 1 ? std::atoi(argv[1]) : 100;
  try {
    std::printf("Type B income tax return XML, %d exports per year\n", nExportov);
    TBenchSession s;
    s.owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.firma (rok, dic, sknace, fo_priezvisko, fo_meno, ulica, cislo, psc, obec, mobil, email) "
        "  SELECT r, '1012345678', '62.01.0', 'Nováková', 'Jana', 'Šancová & spol.', '12', '81105', 'Bratislava', "
        "  '0900 123 456', 'jana@example.sk' FROM generate_series(2020, 2025) r "
        "ON CONFLICT (rok) DO UPDATE SET dic = excluded.dic, sknace = excluded.sknace, "
        "  fo_priezvisko = excluded.fo_priezvisko, fo_meno = excluded.fo_meno, ulica = excluded.ulica, "
        "  cislo = excluded.cislo, psc = excluded.psc, obec = excluded.obec, mobil = excluded.mobil, "
        "  email = excluded.email;"));
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("XML")));
    SYS_Global->sExePath = home.path() + QLatin1Char('/');
    SYS_Global->sDatabaza = QStringLiteral("Firma_2025");
    // The dialog's confirmed state: §6 40 000.00 less 25 000.00, a loss of 2 000.00,
    // a bonus of 1 200.00 and the 15 % rate; the export reads no more than these.
    TREP_JUDanPrijmuForm f;
    f.FormCreate();
    const std::pair<TSYS_CurrencyEdit*, const char*> aHodnoty[] = {
        {f.edtPrijmy6, "40000"}, {f.edtVydavky6, "25000"}, {f.NUpStrata, "2000"}, {f.NZiskC, "13000"},
        {f.NOdp, "5646.48"},     {f.NOdpSpolu, "5646.48"}, {f.NZakDaO, "7353.52"}, {f.NDan, "1103.03"},
        {f.NUlv, "1200"}};
    for (const auto& [p, s] : aHodnoty)
      p->SetValue(Currency(QString::fromLatin1(s)));
    f.chkDan15Percent->setChecked(true);
    f.cmbEDane->setCurrentIndex(f.cmbEDane->count() - 1); // the file only
    bool bSplnene = true;
    for (int nRok = 2025; nRok >= 2020; --nRok) {
      SYS_Global->sRok = QString::number(nRok);
      TBenchTrips trips(s.module.SQLConnect);
      QElapsedTimer t;
      t.start();
      for (int i = 0; i < nExportov; ++i)
        f.btnExportClick();
      const double nExport = Ms(t) / nExportov;
      const double nPrikazov = double(trips.WithoutSavepoints()) / nExportov;
      if (SYS_Error->RunFailed())
        throw EKolmar(QStringLiteral("the export of %1 failed").arg(nRok));
      const QStringList aSubory =
          QDir(home.filePath(QStringLiteral("XML"))).entryList({QStringLiteral("*_%1_*").arg(nRok)}, QDir::Files);
      if (aSubory.size() != 1)
        throw EKolmar(QStringLiteral("the export of %1 wrote %2 files").arg(nRok).arg(aSubory.size()));
      QFile subor(home.filePath(QStringLiteral("XML/") + aSubory[0]));
      subor.open(QIODevice::ReadOnly);
      const QByteArray aObsah = subor.readAll();
      // The floor: the firm's row read as the export reads it, and the bytes written.
      const QString sKopia = home.filePath(QStringLiteral("kopia.xml"));
      t.restart();
      for (int i = 0; i < nExportov; ++i) {
        s.module.SQLConnect.Exec(
            QStringLiteral("SELECT dic, sknace, fo_priezvisko, fo_meno, fo_titul, ulica, cislo, psc, obec, telefon, "
                           "mobil, email FROM ksz.firma WHERE rok = :rok"),
            {{QStringLiteral("rok"), nRok}});
        QFile kopia(sKopia);
        kopia.open(QIODevice::WriteOnly);
        kopia.write(aObsah);
      }
      const double nZaklad = Ms(t) / nExportov;
      // What of it is the durable write every XML export of the program makes (a
      // temporary file synced to disk, then renamed over the old one).
      t.restart();
      for (int i = 0; i < nExportov; ++i) {
        QString sTrvalo = sKopia;
        WriteRawFile(sTrvalo, aObsah);
      }
      const double nTrvalo = Ms(t) / nExportov;
      const double nPomer = nExport / nZaklad;
      bSplnene = bSplnene && nPomer <= 3 && nPrikazov == 1;
      std::printf("  %d: export %7.3f ms, %.1f statements, %lld bytes; firm row + plain write %7.3f ms   ratio %.2f;"
                  " the durable write alone %7.3f ms\n",
                  nRok, nExport, nPrikazov, qlonglong(aObsah.size()), nZaklad, nPomer, nTrvalo);
    }
    std::printf("  goal one statement per export and within 3x: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_dpfo_b: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
