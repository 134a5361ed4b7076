// The import of the central bank's complete history of reference rates for five
// kept currencies into an empty rate list (a quiet run, as the rate dialog starts
// it), against a bare COPY of the same rows (the register rows and the rates) into
// the same tables: median of three runs each and the ratio of the medians.
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "codelists/money/CIS_KurzyECB.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {

// The currencies of the published list; the first five are kept.
const char* const aMeny[] = {"USD", "CZK", "HUF", "PLN", "GBP", "JPY", "BGN", "DKK", "RON", "SEK", "CHF",
                             "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR", "ILS", "INR",
                             "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};
// Counts from the start of aMeny, so it must not exceed the length of that list, and reordering
// the list changes which currencies are kept.
constexpr int nDrzanych = 5;
constexpr int nBehov = 3;

// Every working day from 4 January 1999 to 15 December 2026, newest first as the
// central bank writes it, each with all currencies.
QByteArray Historia(int& nDni) {
  // Builds the whole document in memory and returns the number of days in nDni, from which main()
  // works out how many rates to expect.
  QByteArray a = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/"
                 "xml/2002-08-01\" xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                 "\t<gesmes:subject>Reference rates</gesmes:subject>\n\t<gesmes:Sender>\n"
                 "\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n\t<Cube>\n";
  nDni = 0;
  // Both end dates are included. They span 10208 days, of which 7292 are not weekend days.
  for (QDate d(2026, 12, 15); d >= QDate(1999, 1, 4); d = d.addDays(-1)) {
    // Qt numbers Monday as 1, so 6 and 7 are the weekend. Public holidays are not left out.
    if (d.dayOfWeek() > 5)
      continue;
    ++nDni;
    a += "\t\t<Cube time=\"" + d.toString(Qt::ISODate).toLatin1() + "\">";
    int i = 0;
    for (const char* sMena : aMeny) {
      // The rate is held as a whole number of ten-thousandths. For 15 December 2026 the first
      // currency gets 49730, written as 4.9730, and the second 49861, written as 4.9861. The
      // padding matters for small remainders: 10007 must become 1.0007 and not 1.7.
      const qint64 n = 10000 + (d.toJulianDay() * 7 + i++ * 131) % 90000; // 1.0000 .. 9.9999
      a += "<Cube currency=\"" + QByteArray(sMena) + "\" rate=\"" + QByteArray::number(n / 10000) + '.' +
           QByteArray::number(n % 10000).rightJustified(4, '0') + "\"/>";
    }
    a += "</Cube>\n";
  }
  return a + "\t</Cube>\n</gesmes:Envelope>\n";
}

// Takes over the result and frees it on success and failure alike. The status and the message are
// copied out first, because PQclear() frees the memory the message points to. A null result counts
// as a fatal error in libpq and so throws too.
void Check(PGresult* r, const char* sWhat) {
  const ExecStatusType n = PQresultStatus(r);
  const QString sChyba = QString::fromUtf8(PQresultErrorMessage(r));
  PQclear(r);
  if (n != PGRES_COMMAND_OK && n != PGRES_TUPLES_OK && n != PGRES_COPY_IN)
    throw EKolmar(QStringLiteral("%1: %2").arg(QLatin1String(sWhat), sChyba));
}

// The rows the import wrote, in COPY's text format, with register numbers of their own.
struct TRiadky {
  // The two buffers belong together: row i of both carries the same register number.
  QByteArray aSubjekty, aKurzy;
  int nPocet = 0;
};

// Reads what the last import left in the tables, so it has to run before they are emptied for the
// first COPY.
TRiadky Riadky(TSYS_Connection& c) {
  const TSYS_Result r = c.Exec(QStringLiteral(
      "SELECT s.rok, s.refer, s.nazov, s.datum_vzniku, s.vytvoril, k.mena, k.datum_kurzu, k.kurz "
      "FROM ksz.kurzovy_listok k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu ORDER BY s.cislo_subjektu"));
  TRiadky riadky;
  riadky.nPocet = r.RowCount();
  for (int i = 0; i < r.RowCount(); ++i) {
    // Numbers rise by one from 5000000, which ties a rate to its register row without asking the
    // database for the number.
    const QByteArray sId = QByteArray::number(5000000 + i);
    const QByteArray sKedy(r.Raw(i, 3));
    // The order of the fields must match the column list of the COPY command in main(). One time
    // serves as both datum_vzniku and datum_zmeny, and one value as both vytvoril and zmenil. The
    // values go in unescaped, so they must contain no tab, newline or backslash.
    riadky.aSubjekty += sId + "\t16\t" + r.Raw(i, 0) + '\t' + r.Raw(i, 1) + '\t' + r.Raw(i, 2) + '\t' + sKedy + '\t' +
                        sKedy + '\t' + r.Raw(i, 4) + '\t' + r.Raw(i, 4) + '\n';
    riadky.aKurzy += sId + '\t' + r.Raw(i, 5) + '\t' + r.Raw(i, 6) + '\t' + r.Raw(i, 7) + '\n';
  }
  return riadky;
}

void Copy(PGconn* p, const char* sPrikaz, const QByteArray& aData) {
  // The server answers the command with PGRES_COPY_IN, which is why Check() accepts that status.
  Check(PQexec(p, sPrikaz), sPrikaz);
  if (PQputCopyData(p, aData.constData(), int(aData.size())) != 1 || PQputCopyEnd(p, nullptr) != 1)
    throw EKolmar(QString::fromUtf8(PQerrorMessage(p)));
  // Errors in the rows themselves, such as a bad value or a broken constraint, show up only in
  // this final result, not when the data is sent.
  Check(PQgetResult(p), sPrikaz);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TBenchSession session;
    TSYS_Connection& owner = session.owner;
    // Sets up the kept currencies, each as a register row and its currency row in one statement.
    // The other 25 in the history are read but not expected in the rate list.
    for (int i = 0; i < nDrzanych; ++i)
      owner.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (15, :kod, :kod) "
                                "RETURNING cislo_subjektu) INSERT INTO ksz.cudzie_meny (cislo_subjektu, mnozstvo) "
                                "SELECT cislo_subjektu, 1 FROM s"),
                 {{QStringLiteral("kod"), QString::fromLatin1(aMeny[i])}});
    int nDni = 0;
    const QByteArray aHistoria = Historia(nDni);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("eurofxref-hist.xml")));
    if (!f.open(QIODevice::WriteOnly) || f.write(aHistoria) != aHistoria.size())
      throw EKolmar(QStringLiteral("the history file cannot be written"));
    // Closing flushes QFile's buffer; the import opens the file by name and would otherwise miss
    // the end of it.
    f.close();
    // With 7292 days and 5 currencies this is 36460.
    const int nOcakavanych = nDni * nDrzanych;
    // Deletes the register rows only. The count after each COPY run matches only if the rates have
    // gone with them.
    const auto vyprazdni = [&] { owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 16")); };
    const auto pocet = [&] { return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.kurzovy_listok")).toInt(); };

    std::vector<double> aCitanie, aImport;
    for (int i = 0; i < nBehov; ++i) {
      vyprazdni();
      QElapsedTimer t;
      t.start();
      const int nKurzov = int(TCIS_KurzyECB::Citaj(f.fileName()).size());
      aCitanie.push_back(Ms(t));
      // The reader returns the rates of all 30 currencies, 218760 in all; the choice of the kept
      // ones comes later, in the import.
      if (nKurzov != nDni * int(std::size(aMeny)))
        throw EKolmar(QStringLiteral("%1 rates read").arg(nKurzov));
      // Restarts the timer. The import is given the file name and reads the file itself, so its
      // time includes the reading.
      t.start();
      if (!TCIS_KurzyECB::Importuj(TCIS_KurzyECB::TZdroj::Subor, f.fileName(), true) || SYS_Error->Failed())
        throw EKolmar(QStringLiteral("the import failed"));
      aImport.push_back(Ms(t));
      if (pocet() != nOcakavanych)
        throw EKolmar(QStringLiteral("%1 rates imported, %2 expected").arg(pocet()).arg(nOcakavanych));
    }

    const TRiadky riadky = Riadky(session.module.SQLConnect);
    const TConnectInfo& info = session.db.Info();
    // The last three values go in through one arg() call, which replaces them in a single pass, so
    // a percent sign in one of them is not taken for a marker.
    const QByteArray sSpojenie = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                     .arg(info.sHost)
                                     .arg(info.nPort)
                                     .arg(info.sDatabase, info.sUser, info.sPassword)
                                     .toUtf8();
    PGconn* p = PQconnectdb(sSpojenie.constData());
    if (PQstatus(p) != CONNECTION_OK)
      throw EKolmar(QString::fromUtf8(PQerrorMessage(p)));
    // The COPY runs with the rights of this role and not those of the login user. Switching once
    // here keeps it out of the measured time.
    Check(PQexec(p, "SET ROLE app"), "SET ROLE");
    std::vector<double> aCopy;
    for (int i = 0; i < nBehov; ++i) {
      vyprazdni();
      QElapsedTimer t;
      t.start();
      // One transaction covers both tables, and its COMMIT is inside the measured time, so the
      // cost of making the rows durable is counted.
      Check(PQexec(p, "BEGIN"), "BEGIN");
      Copy(p, "COPY ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
              "zmenil) FROM STDIN",
           riadky.aSubjekty);
      Copy(p, "COPY ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) FROM STDIN", riadky.aKurzy);
      Check(PQexec(p, "COMMIT"), "COMMIT");
      aCopy.push_back(Ms(t));
      // The owner counts over another connection and sees the rows only because they are already
      // committed.
      if (pocet() != riadky.nPocet)
        throw EKolmar(QStringLiteral("%1 rows copied").arg(pocet()));
    }
    PQfinish(p);

    std::printf("rate import: complete history, %d days of %zu currencies, %d kept (%d rates), %d runs each:\n", nDni,
                std::size(aMeny), nDrzanych, nOcakavanych, nBehov);
    std::printf("  import into an empty list (quiet):  median %8.1f ms, best %8.1f ms (reading the file alone: "
                "median %.1f ms)\n",
                Median(aImport), Best(aImport), Median(aCitanie));
    std::printf("  bare COPY of the same rows:         median %8.1f ms, best %8.1f ms\n", Median(aCopy), Best(aCopy));
    // A value above 1 means the import is slower: 2000 ms against 400 ms would print as 5.00x.
    std::printf("  ratio of the medians: %.2fx (goal: within 10x)\n", Median(aImport) / Median(aCopy));
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_kurzy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
