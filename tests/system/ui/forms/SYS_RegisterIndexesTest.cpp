#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr int nInterne = 23;    // internal documents: fourteen lookups on every line
constexpr int nZlozkaID = 230;  // their folder, mask ID######, kept by years
constexpr int nPartneri = 11;   // the partners' folder, mask #####, not kept by years
constexpr int nPartnerov = 20000;
constexpr int nZaRok = 11400;   // internal documents of each of the years 2019 .. 2025
constexpr int nVRoku = 200;     // ... and of the working year so far
const QString sRok = QStringLiteral("2026");

// A register of 100 000 rows filled set-based in the order a firm makes them: the
// partners, then the internal documents year by year, each with its header row and
// two lines whose sides name partners; early in the working year, whose documents
// are few beside those of the years before. The planner has the tables' statistics.
struct TRegister : TClientSession {
  TRegister() {
    AsOwner(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
        "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
        "SELECT 11, 2019 + i % 8, lpad(i::text, 5, '0'), 'Partner ' || i, localtimestamp, localtimestamp, 0, 0 "
        "FROM generate_series(1, %1) i;"
        "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
        "SELECT 230, r, 'ID' || lpad(i::text, 6, '0'), 'Doklad ' || i, localtimestamp, localtimestamp, 0, 0 "
        "FROM generate_series(2019, 2026) r, generate_series(1, %2) i WHERE r < 2026 OR i <= %3 ORDER BY r, i;"
        "INSERT INTO ksz.interne_doklady_hlavicka (cislo_subjektu, datum, suma) "
        "SELECT cislo_subjektu, make_date(rok, 6, 30), 20 FROM ksz.subjekty WHERE zlozka = 230;"
        "INSERT INTO ksz.interne_doklady_polozka (cislo_subjektu, riadok, suma, md_ucet, dal_ucet, md_partner, dal_partner) "
        "SELECT h.cislo_subjektu, r, 10, p.cislo_subjektu, p.cislo_subjektu + 1, p.cislo_subjektu, p.cislo_subjektu + 2 "
        "FROM ksz.interne_doklady_hlavicka h CROSS JOIN generate_series(1, 2) r "
        "JOIN ksz.subjekty p ON p.zlozka = 11 AND p.refer = lpad((h.cislo_subjektu % (%1 - 2) + 1)::text, 5, '0');"
        "ANALYZE ksz.subjekty; ANALYZE ksz.interne_doklady_hlavicka; ANALYZE ksz.interne_doklady_polozka")
                .arg(nPartnerov)
                .arg(nZaRok)
                .arg(nVRoku));
    SYS_Global->sRok = sRok;
  }
  // The record of the code in the folder, of the latest year that has it.
  int Cislo(int nZlozka, const QString& sRefer) {
    return owner
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND refer = :r "
                              "ORDER BY rok DESC LIMIT 1"),
               {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), sRefer}})
        .toInt();
  }
};

struct TPlan {
  QString sStatement, sPlan;
};

// The plan the server keeps for any values of each statement the session has
// prepared: a statement runs under such a plan once the server finds the plan for
// any values no worse than those for the values given.
QList<TPlan> GenericPlans(TSYS_Connection& c) {
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT name, statement, coalesce(cardinality(parameter_types), 0) "
                                              "FROM pg_prepared_statements WHERE name LIKE 'kolmar%'"));
  c.Exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
  QList<TPlan> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    const QString sStatement = r.AsString(i, 1);
    if (!sStatement.contains(QLatin1String("ksz.")))
      continue;
    QStringList aNull;
    for (int n = 0; n < r.AsInteger(i, 2); ++n)
      aNull << QStringLiteral("NULL");
    const QString sExecute = QStringLiteral("EXPLAIN EXECUTE ") + r.AsString(i, 0) +
                             (aNull.isEmpty() ? QString() : QLatin1Char('(') + aNull.join(QLatin1Char(',')) + QLatin1Char(')'));
    const TSYS_Result plan = c.Exec(sExecute);
    QStringList aLines;
    for (int k = 0; k < plan.RowCount(); ++k)
      aLines << plan.AsString(k, 0);
    a << TPlan{sStatement, aLines.join(QLatin1Char('\n'))};
  }
  c.Exec(QStringLiteral("RESET plan_cache_mode"));
  return a;
}

} // namespace

// A document of a large register is opened, numbered, saved line by line and listed
// with its folder and year: each of the statements that took reads the register and
// the document's tables through their indexes, and the next code of a folder walks
// the register's numbering index from its end instead of sorting the folder.
TEST(SYS_RegisterIndexes, LookupsAndNumberingReadThroughIndexes) {
  TRegister t;
  const int nDoklad = t.Cislo(nZlozkaID, QStringLiteral("ID000100"));
  ASSERT_GT(nDoklad, 0);
  std::unique_ptr<TSYS_SubjektForm> pForm;
  ASSERT_TRUE(CreateTriedaForm(nInterne, pForm)) << t.Messages().toStdString();
  auto& f = dynamic_cast<TSYS_DokladForm&>(*pForm);

  // A stored document: its header and lines, a new line, a line changed, a line deleted.
  ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.Messages().toStdString();
  ASSERT_EQ(f.Polozka.RecordCount(), 2);
  EXPECT_FALSE(f.Polozka.FieldByName(QStringLiteral("md_partner_refer")).AsString().isEmpty());
  const auto riadok = [&](const QString& sSuma) {
    f.Polozka.FieldByName(QStringLiteral("suma")).SetAsString(sSuma);
    f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(f.Polozka.FieldByName(QStringLiteral("dal_ucet")).AsInteger());
  };
  ASSERT_TRUE(f.FResetPolozka()) << t.Messages().toStdString();
  riadok(QStringLiteral("5"));
  ASSERT_TRUE(f.FUpdate(false)) << t.Messages().toStdString();
  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 1));
  f.Polozka.Edit();
  riadok(QStringLiteral("7"));
  ASSERT_TRUE(f.FUpdate(false)) << t.Messages().toStdString();
  ASSERT_TRUE(f.FDeletePolozka(false)) << t.Messages().toStdString();
  EXPECT_EQ(f.Polozka.RecordCount(), 2);

  // A new document numbered by its folder and year, with a line.
  ASSERT_TRUE(f.FReset(nZlozkaID, sRok)) << t.Messages().toStdString();
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString(), QStringLiteral("ID000201"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Nový doklad"));
  ASSERT_TRUE(f.FResetPolozka()) << t.Messages().toStdString();
  riadok(QStringLiteral("3"));
  ASSERT_TRUE(f.FUpdate(false)) << t.Messages().toStdString();
  EXPECT_EQ(t.Cislo(nZlozkaID, QStringLiteral("ID000201")), f.nCislo_subjektu);

  // A partner's next code (a folder not kept by years) and the change of a partner's
  // code, counted against the folder's codes.
  EXPECT_EQ(GetNextRefer(nPartneri, sRok), QStringLiteral("%1").arg(nPartnerov + 1, 5, 10, QLatin1Char('0')));
  int nPartner = t.Cislo(nPartneri, QStringLiteral("00003"));
  ASSERT_GT(nPartner, 0);
  TSYS_ConnectionForm& dm = *SYS_ConnectionForm;
  ASSERT_TRUE(dm.RunInTransaction(QStringLiteral("Chyba"), [&] {
    if (!dm.FUpdateSubjekty(QStringLiteral("U"), nPartner, QStringLiteral("P00003"), QStringLiteral("Partner tri"),
                            nPartneri, false, sRok))
      throw EKolmar(QStringLiteral("FUpdateSubjekty"));
  })) << t.Messages().toStdString();

  // The overview of the folder and year.
  const auto pPrehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_InternePrehlad"));
  ASSERT_TRUE(pPrehlad);
  pPrehlad->nTriedaG = nInterne;
  pPrehlad->nZlozkaG = nZlozkaID;
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << t.Messages().toStdString();
  EXPECT_EQ(pPrehlad->Hlavicka.RecordCount(), nVRoku + 1);

  // The header and lines of every other class with lines, as their forms read a record.
  const TSYS_Result triedy = dm.SQLConnect.Exec(QStringLiteral(
      "SELECT cislo_triedy FROM ksz.triedy WHERE tabulka_polozka IS NOT NULL AND cislo_triedy <> 23 ORDER BY 1"));
  for (int i = 0; i < triedy.RowCount(); ++i) {
    const int nTrieda = int(triedy.AsInteger(i, 0));
    SCOPED_TRACE(nTrieda);
    std::unique_ptr<TSYS_SubjektForm> pIny;
    ASSERT_TRUE(CreateTriedaForm(nTrieda, pIny)) << t.Messages().toStdString();
    auto* pDoklad = dynamic_cast<TSYS_DokladForm*>(pIny.get());
    ASSERT_NE(pDoklad, nullptr);
    for (TSYS_DataSet* p : {&pDoklad->Hlavicka, &pDoklad->Polozka}) {
      p->SetParam(QStringLiteral("CISLO_SUBJEKTU"), nDoklad);
      p->Open();
    }
  }

  const QList<TPlan> aPlans = GenericPlans(dm.SQLConnect);
  const QRegularExpression seq(QStringLiteral("Seq Scan on (subjekty|interne_doklady_hlavicka|interne_doklady_polozka)\\b"));
  int nLookups = 0, nNumbering = 0;
  for (const TPlan& p : aPlans) {
    EXPECT_FALSE(seq.match(p.sPlan).hasMatch()) << p.sStatement.toStdString() << "\n" << p.sPlan.toStdString();
    nLookups += p.sStatement.contains(QLatin1String("md_skpmat_refer"));
    if (p.sStatement.contains(QLatin1String("ORDER BY refer COLLATE"))) {
      ++nNumbering;
      EXPECT_TRUE(p.sPlan.contains(QLatin1String("Backward")) && !p.sPlan.contains(QLatin1String("Sort")))
          << p.sStatement.toStdString() << "\n" << p.sPlan.toStdString();
    }
  }
  // The line SELECTs with the fourteen lookups (every line, one line), the numbering
  // of a folder kept by years and of one that is not.
  EXPECT_GE(nLookups, 2);
  EXPECT_EQ(nNumbering, 2);
  EXPECT_GE(aPlans.size(), 15);
}
