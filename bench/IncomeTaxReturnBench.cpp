// The type B income tax return: opening its dialog over the single-entry money
// journal of the year at two sizes, and its XML of every year from 2014 to 2025.
// The opening (FInit): the statements it sends (goal at most 5, alike at both sizes)
// and its time against one set-based query of the same sums (goal: within 3x at the
// larger size), the median of three openings. The export, 100 times per year: the
// statements it sends (the firm's row of the year, one) and its time against the
// firm's row read through the same connection plus a plain write of the same bytes
// (goal: within 3x), and against the 2025 export (goal for the years before 2025:
// the same one statement, within 3x).
//   bench_dpfo_b [exports per year] [smaller journal] [larger journal]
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

namespace {

// The kinds of income and expense the journal's lines are spread over: §6, §7 and §8
// of both sides, a kind of no paragraph, the two insurances of §6 with a second
// social insurance kind after the first (not added) and one no longer valid in 2025.
void Druhy(TSYS_Connection& owner) {
  owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.ju_pocstav (rok, odp, odp2, danbon, preddavky, zalohy, uplatnit_odp) "
      "  VALUES (2025, 5000, 100, 0, 0, 1200, 'A') ON CONFLICT (rok) DO UPDATE SET uplatnit_odp = 'A';"
      "WITH v (n, zlozka, refer, paragraf, dp_typ, platnost_do) AS (VALUES (0, 50, 'P6', '06', NULL, 0), "
      "  (1, 50, 'P7', '07', NULL, 0), (2, 50, 'P8', '08', NULL, 0), (3, 50, 'P0', NULL, NULL, 0), "
      "  (4, 51, 'V6', '06', NULL, 0), (5, 51, 'V7', '07', NULL, 0), (6, 51, 'V8', '08', NULL, 0), "
      "  (7, 51, 'S1', '06', 'S', 0), (8, 51, 'Z1', '06', 'Z', 0), (9, 51, 'S2', '06', 'S', 0), "
      "  (10, 51, 'S0', '06', 'S', 2024)), "
      "k AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT zlozka, 0, refer, "
      "  'Druh ' || refer, 0, 0 FROM v RETURNING cislo_subjektu, refer) "
      "INSERT INTO ksz.ju_druhpv (cislo_subjektu, riadvyk, typ, paragraf, dp_typ, platnost_do) SELECT k.cislo_subjektu, "
      "  '01', CASE v.zlozka WHEN 50 THEN 'P' ELSE 'V' END, v.paragraf, v.dp_typ, v.platnost_do FROM v "
      "  JOIN k USING (refer);"
      "CREATE TEMP TABLE bench_druhy AS SELECT row_number() OVER (ORDER BY cislo_subjektu) - 1 AS n, cislo_subjektu "
      "  FROM ksz.ju_druhpv;"));
}

// nRiadkov more lines of the money journal, nine in ten of 2025 and one of 2024,
// over the kinds of Druhy, dated over the whole year.
void Riadky(TSYS_Connection& owner, int nRiadkov) {
  owner.ExecScript(
      QStringLiteral(
          "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 53, "
          "  CASE WHEN g % 10 = 0 THEN 2024 ELSE 2025 END, 'D', 'Riadok', 0, 0 FROM generate_series(1, %1) g "
          "  RETURNING cislo_subjektu, rok) "
          "INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok, druhpv, pcel, vcel) "
          "  SELECT s.cislo_subjektu, make_date(s.rok, 1, 1) + (s.cislo_subjektu % 365), 0, 1, "
          "  (SELECT cislo_subjektu FROM bench_druhy WHERE n = s.cislo_subjektu % 11), "
          "  (s.cislo_subjektu % 97) * 1.01, (s.cislo_subjektu % 89) * 0.99 FROM s")
          .arg(nRiadkov));
  for (const char* sTabulka : {"ksz.subjekty", "ksz.ju_dennik"})
    owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
}

struct TOtvorenie {
  double nMs = 0, nPrikazov = 0, nZaklad = 0;
};

// The dialog opened as the launcher opens it on 31 October 2025 (a sixth of the
// year's lines after it): FInit's time and statements, and the time of one statement
// giving the same sums in one pass over the journal; the §6 sums of both compared.
TOtvorenie Otvor(TBenchSession& s) {
  SYS_Global->sRok = QStringLiteral("2025");
  SYS_Global->SetCurDate(QDate(2025, 10, 31));
  TREP_JUDanPrijmuForm f;
  f.FormCreate();
  SYS_Error->Reset();
  TOtvorenie o;
  {
    const TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    if (!f.FInit(51, 53))
      throw EKolmar(QStringLiteral("the dialog did not open"));
    o.nMs = Ms(t);
    o.nPrikazov = double(trips.WithoutSavepoints());
  }
  QElapsedTimer t;
  t.start();
  const TSYS_Result r = s.module.SQLConnect.Exec(
      QStringLiteral(
          "SELECT coalesce(trim(k.paragraf), ''), k.dp_typ, d.druhpv, coalesce(sum(d.pcel) FILTER (WHERE d.datum < :po), 0), "
          "coalesce(sum(d.vcel) FILTER (WHERE d.datum < :po), 0), coalesce(sum(d.vcel), 0) "
          "FROM ksz.ju_dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu AND s.rok = :rok "
          "LEFT JOIN ksz.ju_druhpv k ON k.cislo_subjektu = d.druhpv GROUP BY 1, 2, 3"),
      {{QStringLiteral("rok"), 2025}, {QStringLiteral("po"), QDate(2025, 11, 1)}});
  o.nZaklad = Ms(t);
  Currency nPrijmy6, nVydavky6;
  for (int n = 0; n < r.RowCount(); ++n)
    if (r.AsString(n, 0) == QLatin1String("06")) {
      nPrijmy6 += r.AsCurrency(n, 3);
      nVydavky6 += r.AsCurrency(n, 4);
    }
  if (f.edtPrijmy6->Value() != nPrijmy6 || f.edtVydavky6->Value() != nVydavky6 || f.nSumaSP == Currency() ||
      f.nSumaZP == Currency())
    throw EKolmar(QStringLiteral("the dialog's sums of §6 %1/%2 are not the journal's %3/%4")
                      .arg(f.edtPrijmy6->Value().ToNumeric(), f.edtVydavky6->Value().ToNumeric(),
                           nPrijmy6.ToNumeric(), nVydavky6.ToNumeric()));
  return o;
}

// Three openings over the journal as it is now; the medians printed. True when the
// statements and the ratio meet their goals (bPomer: whether the ratio counts here).
bool Otvorenia(TBenchSession& s, int nRiadkov, bool bPomer) {
  const std::vector<TOtvorenie> a = Behy(3, [&s] { return Otvor(s); });
  const double nMs = Median(a, &TOtvorenie::nMs), nZaklad = Median(a, &TOtvorenie::nZaklad);
  const double nPrikazov = Median(a, &TOtvorenie::nPrikazov);
  std::printf("  open over %6d lines: FInit %8.3f ms, %.0f statements; one set-based query %8.3f ms   ratio %.2f\n",
              nRiadkov, nMs, nPrikazov, nZaklad, nMs / nZaklad);
  // With $KOLMARX_BENCH_STOPA=1, where an opening's time goes: each statement sent
  // with the milliseconds until the next one (the last until FInit returns), the
  // work between them included. The last statement is the set-based query.
  if (qEnvironmentVariableIntValue("KOLMARX_BENCH_STOPA") == 1) {
    QList<std::pair<double, QString>> aPrikazy;
    QElapsedTimer t;
    t.start();
    s.module.SQLConnect.SetTrace([&](qint64, TSYS_Connection::TSent kind, const QByteArray& sSql) {
      if (kind == TSYS_Connection::TSent::Statement)
        aPrikazy.append({Ms(t), QString::fromUtf8(sSql).simplified().left(110)});
    });
    try {
      Otvor(s);
    } catch (...) {
      s.module.SQLConnect.SetTrace({});
      throw;
    }
    s.module.SQLConnect.SetTrace({});
    for (qsizetype i = 0; i + 1 < aPrikazy.size(); ++i)
      std::printf("    %8.3f ms  %s\n", aPrikazy[i + 1].first - aPrikazy[i].first, qPrintable(aPrikazy[i].second));
  }
  return nPrikazov <= 5 && (!bPomer || nMs / nZaklad <= 3);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nExportov = argc > 1 ? std::atoi(argv[1]) : 100;
  const int nMensi = argc > 2 ? std::atoi(argv[2]) : 10000;
  const int nVacsi = argc > 3 ? std::atoi(argv[3]) : 100000;
  try {
    TBenchSession s;
    std::printf("Type B income tax return dialog opened over the year's money journal\n");
    Druhy(s.owner);
    Riadky(s.owner, nMensi);
    bool bOtvorenie = Otvorenia(s, nMensi, false);
    Riadky(s.owner, nVacsi - nMensi);
    bOtvorenie = Otvorenia(s, nVacsi, true) && bOtvorenie;
    std::printf("  goal at most 5 statements per open and within 3x over %d lines: %s\n", nVacsi,
                bOtvorenie ? "met" : "MISSED");
    std::printf("Type B income tax return XML, %d exports per year\n", nExportov);
    s.owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.firma (rok, dic, sknace, fo_priezvisko, fo_meno, ulica, cislo, psc, obec, mobil, email) "
        "  SELECT r, '1012345678', '62.01.0', 'Nováková', 'Jana', 'Šancová & spol.', '12', '81105', 'Bratislava', "
        "  '0900 123 456', 'jana@example.sk' FROM generate_series(2014, 2025) r "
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
    bool bSplnene = true, bAko2025 = true;
    double n2025 = 0;
    for (int nRok = 2025; nRok >= 2014; --nRok) {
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
      if (nRok == 2025)
        n2025 = nExport;
      const double nPomer2025 = nExport / n2025;
      bSplnene = bSplnene && nPomer <= 3 && nPrikazov == 1;
      bAko2025 = bAko2025 && nPomer2025 <= 3 && nPrikazov == 1;
      std::printf("  %d: export %7.3f ms, %.1f statements, %lld bytes; firm row + plain write %7.3f ms   ratio %.2f;"
                  " the durable write alone %7.3f ms; against 2025 %.2f\n",
                  nRok, nExport, nPrikazov, qlonglong(aObsah.size()), nZaklad, nPomer, nTrvalo, nPomer2025);
    }
    std::printf("  goal one statement per export and within 3x: %s\n", bSplnene ? "met" : "MISSED");
    std::printf("  goal 2014 to 2024 with the statements of 2025 and within 3x of its export: %s\n",
                bAko2025 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_dpfo_b: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
