/*
 * Builds the database, templates and global windows that tests of the single-entry books run
 * against, opens and prints their dialogs, and flattens datasets into comparable text. The
 * constructor creates the source documents before the journal lines, because each line stores its
 * document's number.
 */
#include "reports/books/JUKnihyKlient.h"

#include "support/SourceDir.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QDir>
#include <QFile>

TJUKnihyKlient::TJUKnihyKlient() : pOldHost(SYS_ReportForm), pOldFilter(SYS_FilterForm) {
  SYS_ReportForm = &host;
  SYS_FilterForm = &filter;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  // Copies let a test delete a template without touching the source tree. The folder has to exist
  // first, since QFile::copy creates none.
  for (const QString& sSubor : QDir(SourceDir() + QStringLiteral("/reports")).entryList({QStringLiteral("frx_*.xml")}))
    QFile::copy(SourceDir() + QStringLiteral("/reports/") + sSubor, home.File(QStringLiteral("reports/") + sSubor));
  f.s.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET trieda = 22 WHERE cislo_zlozky = 9504;"
                             "UPDATE ksz.zlozky SET trieda = 21 WHERE cislo_zlozky = 9505"));
  nVypis = f.Zaznam(9504, 2025, QStringLiteral("BV0003"), QStringLiteral("Výpis 3"));
  nPokladna = f.s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.pokladne")).toInt();
  f.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = 'Hlavná pokladňa' WHERE cislo_subjektu = :k"),
                 {{QStringLiteral("k"), nPokladna}});
  // The SELECT yields one header per bank account, so this counts on the fixture holding exactly
  // one.
  f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, ucet, datum, prijem, vydaj) "
                                "SELECT :v, cislo_subjektu, '2025-04-15', 100, 0 FROM ksz.bankove_ucty"),
                 {{QStringLiteral("v"), nVypis}});
  nPrijmovy = f.Zaznam(9505, 2025, QStringLiteral("PPD001"), QStringLiteral("Tržba"));
  f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, pokladna, typ, suma_dokl, "
                                "datum, rok) VALUES (:d, :k, 'P', 50, '2025-04-20', 2025)"),
                 {{QStringLiteral("d"), nPrijmovy}, {QStringLiteral("k"), nPokladna}});
  nInterny = f.Zaznam(54, 2025, QStringLiteral("ID000001"), QStringLiteral("Interný"));
  // State 'R' keeps the document out of the dialog's warning; a test that switches it to 'Z' sees
  // a count of 1.
  f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_interne_hlavicka (cislo_subjektu, stav, datum, suma_pri, suma_vyd) "
                                "VALUES (:d, 'R', '2025-05-25', 0, 20)"),
                 {{QStringLiteral("d"), nInterny}});
  // Document and line number form the printed code: "BV0003" and 7 give "BV0003007D".
  Riadok(QDate(2025, 4, 15), nVypis, 7, f.nPrijem01, QStringLiteral("pcel=100,pban=100"));
  Riadok(QDate(2025, 4, 20), nPrijmovy, 1, f.nPrijem02, QStringLiteral("pcel=50,phot=50"));
  Riadok(QDate(2025, 5, 25), nInterny, 1, f.nVydaj06, QStringLiteral("vcel=20"));
  // Kind 0 makes this a transit line: 30 leaves the bank without counting as an expense.
  Riadok(QDate(2025, 5, 28), nInterny, 2, 0, QStringLiteral("ppri=30,vban=30"));
}

// Runs before the members are destroyed, so the globals never point at a dead host or filter.
// Overlapping clients must end in reverse order of creation.
TJUKnihyKlient::~TJUKnihyKlient() {
  SYS_ReportForm = pOldHost;
  SYS_FilterForm = pOldFilter;
}

std::unique_ptr<TREP_ParamForm> TJUKnihyKlient::Dialog(const QString& sTrieda, int nTrieda, int nZlozka) {
  auto p = TREP_ParamRegistry::Instance().Create(sTrieda);
  p->FormCreate();
  p->FInit(nTrieda, nZlozka);
  return p;
}

QString TJUKnihyKlient::Pdf(TREP_ParamForm& dialog, const QString& sSubor) {
  const QString sCesta = home.File(sSubor);
  // The path is queued before FRun, which asks the prompter for its file. It is returned even if
  // the print fails.
  f.s.prompter.aSaveFiles << sCesta;
  dialog.bCreatePDF = true;
  dialog.FRun();
  return sCesta;
}

int TJUKnihyKlient::Riadok(const QDate& dDatum, int nDoklad, int nRiadok, int nDruh, const QString& sSumy) {
  // The fixture's line has no source document, so the link is added afterwards.
  const int n = f.Riadok(2025, dDatum, nDruh, sSumy);
  f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_dennik SET prv_doklad = :d, prv_riadok = :r WHERE cislo_subjektu = :n"),
                 {{QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), nRiadok}, {QStringLiteral("n"), n}});
  return n;
}

QStringList Riadky(TSYS_DataSet& q, const QStringList& aStlpce) {
  QStringList a;
  // First rewinds the dataset, so earlier reading does not matter; afterwards it stands at the
  // end.
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const QString& s : aStlpce) {
      const TSYS_Field& p = q.FieldByName(s);
      // NULL is tested first so that it gives an empty text, distinct from "0.00". Amounts lose
      // their last two decimals by cutting, not rounding: 1.2399 becomes "1.23".
      if (p.IsNull())
        r << QString();
      else if (p.DataType() == TFieldType::Currency || p.DataType() == TFieldType::Float)
        r << p.AsCurrency().ToNumeric().chopped(2);
      else if (p.DataType() == TFieldType::Date || p.DataType() == TFieldType::DateTime)
        r << p.AsDateTime().toString(QStringLiteral("dd.MM.yyyy"));
      else
        r << p.AsString().trimmed();
    }
    // A row with a single NULL column still adds an empty string, while a dataset without rows
    // returns an empty list.
    a << r.join(u'|');
  }
  return a;
}
