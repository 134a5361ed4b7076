/*
 * Builds a ledger for report tests: accounts, documents, journal lines and balances go straight
 * into the tables, and the report templates into a program folder. Riadok and Zostatok get their
 * accounts through Ucet, which remembers each code's number in aUcty, so a code used in several
 * records means the same account. Pdf prints a dialog to a file, and Riadky turns a dataset into
 * text that tests can compare.
 */
#include "reports/ledger/LedgerKlient.h"

#include "support/SourceDir.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>

// Both inserts are plain, so the database must not yet hold rows of this year in uzavierky or
// lokal_param where the year is unique.
TLedgerKlient::TLedgerKlient(int n) : nRok(n) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (%1, 'N');"
                           "INSERT INTO ksz.lokal_param (rok) VALUES (%1)")
                .arg(nRok));
  SYS_Global->sRok = QString::number(nRok);
  QDir().mkpath(home.File(QStringLiteral("reports")));
  for (const QString& sSubor : QDir(SourceDir() + QStringLiteral("/reports")).entryList({QStringLiteral("frx_*.xml")}))
    QFile::copy(SourceDir() + QStringLiteral("/reports/") + sSubor, home.File(QStringLiteral("reports/") + sSubor));
}

// Tests point SYS_ReportForm at a host of their own scope; clearing it keeps a later test from
// finding a pointer to a destroyed object.
TLedgerKlient::~TLedgerKlient() { SYS_ReportForm = nullptr; }

int TLedgerKlient::Ucet(const QString& sRefer) {
  // operator[] adds a missing code with 0, so 0 means the account has not been fetched yet, and
  // writing through the reference fills the cache.
  int& n = aUcty[sRefer];
  if (n == 0)
    n = TestUcet(s.owner, sRefer, 2000);
  return n;
}

int TLedgerKlient::Doklad(int nZlozka, const QString& sRefer, const QString& sNazov, int nRokDokladu) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                            "VALUES (:z, :rok, :r, :n, localtimestamp, localtimestamp) RETURNING cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka},
              {QStringLiteral("rok"), nRokDokladu ? nRokDokladu : nRok},
              {QStringLiteral("r"), sRefer},
              {QStringLiteral("n"), sNazov}})
      .toInt();
}

void TLedgerKlient::BankovyRiadok(int nDoklad, int nRiadok, const QString& sText) {
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_polozka (cislo_subjektu, riadok, text_r) VALUES (:d, :r, :t)"),
               {{QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), nRiadok}, {QStringLiteral("t"), sText}});
}

int TLedgerKlient::Riadok(const TRiadok& r) {
  // The line gets a register row of its own in folder 23. r.nRok sets the year of that row only,
  // while datum and mesiac follow dDatum: a line dated 1 June 2026 with nRok 2025 has month 6 but
  // belongs to the 2025 register.
  const int nCislo = Doklad(23, QStringLiteral("D"), QStringLiteral("riadok"), r.nRok);
  // The amount travels as text and is cast in SQL, so it never passes through binary floating
  // point.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, "
                              "datum, prevzaty, mesiac, md_partner) "
                              "VALUES (:c, :d, :r, :md, :dal, :s::numeric, :dt, :p, :m, :mp)"),
               {{QStringLiteral("c"), nCislo},
                {QStringLiteral("d"), r.nDoklad},
                {QStringLiteral("r"), r.nRiadok},
                {QStringLiteral("md"), Ucet(r.sMd)},
                {QStringLiteral("dal"), Ucet(r.sDal)},
                {QStringLiteral("s"), QString::fromLatin1(r.sSuma)},
                {QStringLiteral("dt"), r.dDatum.startOfDay()},
                {QStringLiteral("p"), r.bPrevzaty ? QStringLiteral("A") : QStringLiteral("N")},
                {QStringLiteral("m"), r.dDatum.month()},
                {QStringLiteral("mp"), r.nMdPartner}});
  return nCislo;
}

// The totals md and dal are computed in SQL as opening plus the turnovers given. With openings
// "100" and "0" and month 3 as {"50", "20"}, md is 100 + 50 = 150 and dal 0 + 20 = 20.
void TLedgerKlient::Zostatok(const QString& sUcet, int nRokRiadku, const char* sMdPoc, const char* sDalPoc,
                             const QHash<int, std::pair<const char*, const char*>>& aObraty) {
  QString sStlpce, sHodnoty;
  TSYS_Params p{{QStringLiteral("rok"), nRokRiadku},
                {QStringLiteral("u"), Ucet(sUcet)},
                {QStringLiteral("mp"), QString::fromLatin1(sMdPoc)},
                {QStringLiteral("dp"), QString::fromLatin1(sDalPoc)}};
  QString sMd = QStringLiteral(":mp::numeric"), sDal = QStringLiteral(":dp::numeric");
  // QHash has no fixed order, which does no harm: each pass adds the columns and their values
  // together. The key becomes part of the column name, 3 giving md3 and dal3, so it must be a
  // month from 1 to 12.
  for (auto it = aObraty.cbegin(); it != aObraty.cend(); ++it) {
    sStlpce += QStringLiteral(", md%1, dal%1").arg(it.key());
    sHodnoty += QStringLiteral(", :md%1::numeric, :dal%1::numeric").arg(it.key());
    p.Set(QStringLiteral("md%1").arg(it.key()), QString::fromLatin1(it.value().first));
    p.Set(QStringLiteral("dal%1").arg(it.key()), QString::fromLatin1(it.value().second));
    sMd += QStringLiteral(" + :md%1::numeric").arg(it.key());
    sDal += QStringLiteral(" + :dal%1::numeric").arg(it.key());
  }
  // One statement creates the register row of folder 24 and the balance row, which takes its
  // number from r.
  s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                              "VALUES (24, :rok, 'M', 'M', localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.msuc (cislo_subjektu, ucet, md_poc, dal_poc%1, md, dal) "
                              "SELECT cislo_subjektu, :u, :mp::numeric, :dp::numeric%2, %3, %4 FROM r")
                   .arg(sStlpce, sHodnoty, sMd, sDal),
               p);
}

QString TLedgerKlient::Pdf(TREP_ParamForm& dialog, const QString& sSubor) {
  const QString sCesta = home.File(sSubor);
  // The path has to be queued before FRun, which uses it as the answer when asked where to save.
  s.prompter.aSaveFiles << sCesta;
  dialog.bCreatePDF = true;
  dialog.FRun();
  return sCesta;
}

// Starts from the first row wherever the cursor stands and leaves it at the end. An empty dataset
// gives an empty list.
QStringList Riadky(TSYS_DataSet& q, const QStringList& aStlpce) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const QString& s : aStlpce)
      r << q.FieldByName(s).AsString();
    a << r.join(u'|');
  }
  return a;
}
