#include "OperationsFixture.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Orders of the partners: class 9002, header table with a partner column and a
// line table with another one.
void AddOrders(TOperations& t) {
  t.AsOwner(QStringLiteral(
      "CREATE TABLE ksz.smp_objednavka (cislo_subjektu integer PRIMARY KEY, odberatel integer, prijemca integer);"
      "CREATE TABLE ksz.smp_objednavka_pol (cislo_objektu integer PRIMARY KEY, cislo_subjektu integer, dodavatel integer);"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, tabulka_hlavicka, tabulka_polozka, podla_obdobia) "
      "VALUES (9002, 'Objednávky', 'D', 'ksz.smp_objednavka', 'ksz.smp_objednavka_pol', 'N');"));
}

const QString sVymazat = QStringLiteral("Skutočne chcete vymazať označené záznamy ?");

// What the hooks of TTestHookPrehlad do.
enum class THook { None, BeforeDelete, InTrans, AfterDelete, AfterDeleteFail, DeletedMeanwhile };
THook nHook = THook::None;
TSYS_Connection* pOther = nullptr; // another session, for DeletedMeanwhile

class TTestHookPrehlad : public TSMP_PartnerPrehlad {
  Q_OBJECT
public:
  int nTranBefore = -1;
  bool FBeforeDelete(int) override {
    nTranBefore = SYS_ConnectionForm->TranCount();
    return nHook != THook::BeforeDelete;
  }
  bool FBeforeDeleteInTrans(int nCislo) override {
    if (nHook == THook::DeletedMeanwhile)
      pOther->Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :c"), {{QStringLiteral("c"), nCislo}});
    return nHook != THook::InTrans;
  }
  bool FAfterDelete() override {
    if (nHook == THook::AfterDeleteFail)
      SYS_Error->SetFail(QStringLiteral("Doklady partnera sa nedajú zrušiť !"));
    return nHook != THook::AfterDelete && nHook != THook::AfterDeleteFail;
  }
};

} // namespace

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TTestHookPrehlad);

#include "SYS_PrehladVymazTest.moc"

// A relation from the orders to the partners' folder blocks deleting a partner that
// an order names, whichever table and column the relation points at; a partner no
// order names goes with its header row.
TEST(SYS_PrehladVymaz, ReferencedRecordStays) {
  struct TCase {
    const char* sVztah; // the relation row of ksz.vztahy
    const char* sOdkaz; // the order row naming the partner :c
  };
  const TCase aCases[] = {
      {"(1, 9002, 'ksz.smp_objednavka.odberatel', NULL, 'Objednávky odberateľa', 'S')",
       "INSERT INTO ksz.smp_objednavka VALUES (1, :c, NULL)"},
      {"(1, 9002, 'ksz.smp_objednavka.odberatel', 'ksz.smp_objednavka.prijemca', 'Objednávky príjemcu', 'S')",
       "INSERT INTO ksz.smp_objednavka VALUES (1, NULL, :c)"},
      {"(1, 9002, 'ksz.smp_objednavka_pol.dodavatel', NULL, 'Položky objednávok', 'P')",
       "INSERT INTO ksz.smp_objednavka_pol VALUES (1, 1, :c)"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sVztah);
    TOperations t;
    AddOrders(t);
    t.AsOwner(QStringLiteral("INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ) "
                             "VALUES %1; INSERT INTO ksz.vztahy_zlozky VALUES (1, 9001);")
                  .arg(QString::fromUtf8(c.sVztah)));
    const int nOdkazovany = t.AddPartner(9001, QStringLiteral("P1"));
    const int nVolny = t.AddPartner(9001, QStringLiteral("P2"));
    t.owner.Exec(QString::fromUtf8(c.sOdkaz), {{QStringLiteral("c"), nOdkazovany}});
    const QString sNazov = t.owner.Value(QStringLiteral("SELECT nazov_right FROM ksz.vztahy WHERE cislo_vztahu = 1")).toString();

    TSMP_PartnerPrehlad prehlad;
    EXPECT_FALSE(prehlad.FDelete(nOdkazovany));
    EXPECT_EQ(t.Messages(), QStringLiteral("Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\rTabuľka \"") + sNazov +
                                QStringLiteral("\" už obsahuje referenciu na tento záznam !"));
    EXPECT_TRUE(t.Exists(nOdkazovany));
    EXPECT_EQ(t.Count(QStringLiteral("SELECT count(*) FROM ksz.smp_partner WHERE cislo_subjektu = %1").arg(nOdkazovany)), 1);

    t.prompter.aMessages.clear();
    EXPECT_TRUE(prehlad.FDelete(nVolny)) << t.Messages().toStdString();
    EXPECT_FALSE(t.Exists(nVolny));
    EXPECT_EQ(t.Count(QStringLiteral("SELECT count(*) FROM ksz.smp_partner WHERE cislo_subjektu = %1").arg(nVolny)), 0);
    EXPECT_EQ(t.module.TranCount(), 0);
  }
}

// A relation whose column is not a plain name of the catalogue never reaches SQL.
TEST(SYS_PrehladVymaz, RelationColumnIsChecked) {
  TOperations t;
  AddOrders(t);
  t.AsOwner(QStringLiteral("INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, nazov_right, typ) VALUES "
                           "(1, 9002, 'ksz.smp_objednavka.odberatel OR 1=1', 'Objednávky', 'S');"
                           "INSERT INTO ksz.vztahy_zlozky VALUES (1, 9001);"));
  const int nCislo = t.AddPartner(9001, QStringLiteral("P1"));
  TSMP_PartnerPrehlad prehlad;
  EXPECT_FALSE(prehlad.FDelete(nCislo));
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Neplatný názov v databáze"))) << t.Messages().toStdString();
  EXPECT_TRUE(t.Exists(nCislo));
}

// A read-only session deletes nothing: the program refuses, and the database
// refuses a session whose switch was not set.
TEST(SYS_PrehladVymaz, ReadOnlySessionDeletesNothing) {
  struct TCase {
    bool bReadOnly;
    const char* sRole;
    const char* sSprava;
  };
  const TCase aCases[] = {
      {true, "app", "Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\rNemáte právo na vymazanie záznamu !"},
      {false, "app_read", "Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\r"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sRole);
    TOperations t;
    const int nCislo = t.AddPartner(9001, QStringLiteral("P1"));
    t.module.SQLConnect.Exec(QStringLiteral("SET ROLE ") + QString::fromUtf8(c.sRole));
    SYS_Global->bReadOnly = c.bReadOnly;
    TSMP_PartnerPrehlad prehlad;
    const bool bVymazany = prehlad.FDelete(nCislo);
    SYS_Global->bReadOnly = false;
    EXPECT_FALSE(bVymazany);
    EXPECT_TRUE(t.Messages().startsWith(QString::fromUtf8(c.sSprava))) << t.Messages().toStdString();
    EXPECT_TRUE(t.Exists(nCislo));
    EXPECT_EQ(t.module.TranCount(), 0);
  }
}

// The program's closed-period check guards deletions from a shown overview only;
// code deleting a record (DeleteSubjekt) of a closed year is stopped by the
// database itself.
TEST(SYS_PrehladVymaz, ClosedPeriodOnlyInShownOverview) {
  TOperations t;
  const int nUzavrety = t.AddDoklad(2025, QStringLiteral("F0001"));
  const int nOtvoreny = t.AddDoklad(2026, QStringLiteral("F0001"));

  TTestDokladPrehlad prehlad;
  prehlad.bVizualny = true;
  EXPECT_FALSE(prehlad.FDelete(nUzavrety));
  EXPECT_EQ(t.Messages(), QStringLiteral("Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\r"
                                         "Rok 2025 je uzavretý, aktualizácia dokladov nie je povolená !"));
  EXPECT_TRUE(t.Exists(nUzavrety));
  EXPECT_TRUE(prehlad.FDelete(nOtvoreny)) << t.Messages().toStdString();
  EXPECT_FALSE(t.Exists(nOtvoreny));

  t.prompter.aMessages.clear();
  EXPECT_FALSE(DeleteSubjekt(nUzavrety));
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Rok 2025 je uzavretý, zmena údajov nie je povolená !")))
      << t.Messages().toStdString();
  EXPECT_TRUE(t.Exists(nUzavrety));
  EXPECT_EQ(t.Count(QStringLiteral("SELECT count(*) FROM ksz.smp_doklad")), 1);
}

// Deleting a record that another user deleted first, before the delete began or
// while it ran, says so and leaves nothing half done.
TEST(SYS_PrehladVymaz, DeletedByAnotherUser) {
  TOperations t;
  t.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_prehlad = 'TTestHookPrehlad' WHERE cislo_triedy = 9001"));
  pOther = &t.owner;
  for (const THook hook : {THook::None, THook::DeletedMeanwhile}) {
    SCOPED_TRACE(int(hook));
    t.prompter.aMessages.clear();
    const int nCislo = t.AddPartner(9001, QStringLiteral("P%1").arg(int(hook)));
    if (hook == THook::None)
      t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :c"), {{QStringLiteral("c"), nCislo}});
    nHook = hook;
    TTestHookPrehlad prehlad;
    EXPECT_FALSE(prehlad.FDelete(nCislo));
    nHook = THook::None;
    EXPECT_EQ(t.Messages(),
              QStringLiteral("Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\rZáznam už vymazal iný užívateľ !"));
    EXPECT_EQ(t.Count(QStringLiteral("SELECT count(*) FROM ksz.smp_partner WHERE cislo_subjektu = %1").arg(nCislo)), 1)
        << "the header row stays for whoever deleted the register row";
  }
  pOther = nullptr;
}

// The hooks: a refusal stops the deletion silently; a refusal after the record's
// rows went keeps them gone unless the hook reported a failure, which rolls the
// record back. DeleteSubjekt names the record of a refused deletion.
TEST(SYS_PrehladVymaz, HooksRefuse) {
  struct TCase {
    THook hook;
    bool bZostava;      // the record is still there afterwards
    const char* sSprava; // the messages of FDelete
  };
  const TCase aCases[] = {
      {THook::BeforeDelete, true, ""},
      {THook::InTrans, true, ""},
      {THook::AfterDelete, false, ""},
      {THook::AfterDeleteFail, true, "Doklady partnera sa nedajú zrušiť !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(int(c.hook));
    TOperations t;
    t.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_prehlad = 'TTestHookPrehlad' WHERE cislo_triedy = 9001"));
    const int nCislo = t.AddPartner(9001, QStringLiteral("P1"));
    const int nDalsi = t.AddPartner(9001, QStringLiteral("P2"));
    nHook = c.hook;
    TTestHookPrehlad prehlad;
    EXPECT_FALSE(prehlad.FDelete(nCislo));
    EXPECT_EQ(prehlad.nTranBefore, 0) << "FBeforeDelete runs outside the transaction";
    EXPECT_EQ(t.Messages(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.Exists(nCislo), c.bZostava);
    EXPECT_EQ(t.Count(QStringLiteral("SELECT count(*) FROM ksz.smp_partner WHERE cislo_subjektu = %1").arg(nCislo)),
              c.bZostava ? 1 : 0);

    t.prompter.aMessages.clear();
    EXPECT_FALSE(DeleteSubjekt(nDalsi));
    nHook = THook::None;
    EXPECT_TRUE(t.Messages().endsWith(QStringLiteral("Chyba pri vymazaní záznamu P2 !\r\rChybové hlásenie:\r"
                                                     "Vymazanie záznamu nebolo úspešné !")))
        << t.Messages().toStdString();
    EXPECT_EQ(t.module.TranCount(), 0);
  }
}

// DeleteSubjekt of a class without a known overview deletes nothing and says why.
TEST(SYS_PrehladVymaz, DeleteSubjektWithoutOverview) {
  TOperations t;
  t.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_prehlad = 'TNeznamyPrehlad' WHERE cislo_triedy = 9001"));
  const int nCislo = t.AddPartner(9001, QStringLiteral("P7"));
  EXPECT_FALSE(DeleteSubjekt(nCislo));
  EXPECT_EQ(t.Messages(), QStringLiteral("Chyba pri vymazaní záznamu P7 !\r\rChybové hlásenie:\r"
                                         "Objekt prehľadu pre triedu č. 9001 nie je implementovaný !"));
  EXPECT_TRUE(t.Exists(nCislo));
}

// Classes with a change history get a "D" row for the deleted record; others none.
TEST(SYS_PrehladVymaz, HistoryRowForDeletedRecord) {
  TOperations t;
  const int nSHistoriou = t.AddPartner(9011, QStringLiteral("O001"));
  const int nBezHistorie = t.AddPartner(9001, QStringLiteral("P1"));
  EXPECT_TRUE(DeleteSubjekt(nSHistoriou)) << t.Messages().toStdString();
  EXPECT_TRUE(DeleteSubjekt(nBezHistorie)) << t.Messages().toStdString();
  EXPECT_EQ(t.owner
                .Value(QStringLiteral("SELECT string_agg(trieda || ':' || zaznam || ':' || operacia, ' ') "
                                      "FROM ksz.historia_zmien"))
                .toString(),
            QStringLiteral("11:%1:D").arg(nSHistoriou));
  EXPECT_FALSE(t.Exists(nSHistoriou));
}

// Deleting the marked rows: a question first, group rows skipped, the rows in the
// order shown, each in its own transaction, stopping at the first that fails; the
// list is reloaded afterwards.
TEST(SYS_PrehladVymaz, MarkedRowsStopAtFailure) {
  TOperations t;
  AddOrders(t);
  t.AsOwner(QStringLiteral("INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, nazov_right, typ) VALUES "
                           "(1, 9002, 'ksz.smp_objednavka.odberatel', 'Objednávky', 'S');"
                           "INSERT INTO ksz.vztahy_zlozky VALUES (1, 9001);"));
  const QStringList aObce{QStringLiteral("Nitra"), QStringLiteral("Trnava")};
  for (int i = 1; i <= 6; ++i)
    t.AddPartner(9001, QStringLiteral("P%1").arg(i), aObce[i % 2]);

  TSMP_PartnerPrehlad prehlad;
  prehlad.nTriedaG = 9001;
  prehlad.nZlozkaG = 9001;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  prehlad.DevGrid->SetGroupIndex(prehlad.DevGrid->FindColumn(QStringLiteral("obec")), 0);
  prehlad.DevGrid->ExpandAll();

  prehlad.DevGrid->ClearSelection();
  prehlad.mniVymazClick();
  EXPECT_EQ(t.Messages(), QStringLiteral("Nie je označený ani jeden záznam !"));

  prehlad.mniOznacClick();
  const QList<int> aOznacene = prehlad.OznaceneZaznamy(QString());
  ASSERT_EQ(aOznacene.count(0), 2) << "both group rows are selected";
  QList<int> aZaznamy;
  for (int n : aOznacene)
    if (n != 0)
      aZaznamy << n;
  ASSERT_EQ(aZaznamy.size(), 6);
  // The fourth record shown is referenced by an order.
  t.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_objednavka VALUES (1, :c, NULL)"), {{QStringLiteral("c"), aZaznamy[3]}});

  t.prompter.aMessages.clear();
  t.prompter.Expect(sVymazat, TAnswer::No);
  prehlad.mniVymazClick();
  EXPECT_EQ(t.Count(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 9001")), 6);

  t.prompter.Expect(sVymazat, TAnswer::Yes);
  prehlad.mniVymazClick();
  for (int i = 0; i < aZaznamy.size(); ++i)
    EXPECT_EQ(t.Exists(aZaznamy[i]), i >= 3) << i;
  const QString sRefer = t.owner.Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :c"),
                                       {{QStringLiteral("c"), aZaznamy[3]}}).toString();
  EXPECT_TRUE(t.Messages().endsWith(QStringLiteral("Chyba pri vymazaní záznamu č. ") + sRefer + QStringLiteral(" !")))
      << t.Messages().toStdString();
  EXPECT_EQ(prehlad.Hlavicka.RecordCount(), 3) << "the list was reloaded";
  EXPECT_EQ(t.module.TranCount(), 0);
}

// Many records of a class deleted at once (code deleting a run's earlier results):
// the trips do not grow with their number, each record's hooks run for it, and a
// refusal of one (a reference, a record another user deleted) keeps all of them.
TEST(SYS_PrehladVymaz, ManyRecordsAtOnce) {
  TOperations t;
  AddOrders(t);
  t.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy = 9001;"
                           "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, nazov_right, typ) VALUES "
                           "(1, 9002, 'ksz.smp_objednavka.odberatel', 'Objednávky', 'S');"
                           "INSERT INTO ksz.vztahy_zlozky VALUES (1, 9001);"));
  QList<int> a;
  for (int i = 1; i <= 10; ++i)
    a << t.AddPartner(9001, QStringLiteral("P%1").arg(i));
  const auto Zostali = [&] {
    QString s;
    for (int n : std::as_const(a))
      s += t.Exists(n) ? QLatin1Char('1') : QLatin1Char('0');
    return s + QLatin1Char('/') +
           QString::number(t.Count(QStringLiteral("SELECT count(*) FROM ksz.smp_partner")));
  };
  const auto Trips = [&](const std::function<bool()>& f) {
    const qint64 n = t.module.SQLConnect.Counts().nTrips;
    EXPECT_TRUE(f()) << t.Messages().toStdString();
    return t.module.SQLConnect.Counts().nTrips - n;
  };
  // The first reads the class's catalogue row, which the session keeps.
  Trips([&] { return DeleteSubjekty({a[9]}); });
  const qint64 nJeden = Trips([&] { return DeleteSubjekty({a[0]}); });
  const qint64 nTri = Trips([&] { return DeleteSubjekty({a[1], a[2], a[3]}); });
  EXPECT_EQ(nTri, nJeden);
  EXPECT_LE(nJeden, 5);
  EXPECT_EQ(Zostali(), QStringLiteral("0000111110/5"));

  // Each record's hooks, before and in the transaction and after its rows went.
  QList<int> aPred, aVTransakcii;
  int nPo = 0;
  TSYS_Zaznam::TVymaz hooks;
  hooks.fBeforeDelete = [&](int n) {
    aPred << n;
    return true;
  };
  hooks.fBeforeDeleteInTrans = [&](int n) {
    aVTransakcii << n;
    return true;
  };
  hooks.fAfterDelete = [&] {
    ++nPo;
    return true;
  };
  EXPECT_TRUE(TSYS_Zaznam::Vymaz({a[4], a[5], a[4]}, hooks)) << t.Messages().toStdString();
  EXPECT_EQ(aPred, (QList<int>{a[4], a[5]}));
  EXPECT_EQ(aVTransakcii, (QList<int>{a[4], a[5]}));
  EXPECT_EQ(nPo, 2);
  EXPECT_EQ(Zostali(), QStringLiteral("0000001110/3"));

  // An order names the eighth: none of the three goes.
  t.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_objednavka VALUES (1, :c, NULL)"), {{QStringLiteral("c"), a[7]}});
  EXPECT_FALSE(DeleteSubjekty({a[6], a[7], a[8]}));
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\rTabuľka "
                                                     "\"Objednávky\" už obsahuje referenciu na tento záznam !")))
      << t.Messages().toStdString();
  EXPECT_TRUE(t.Messages().endsWith(QStringLiteral("Chyba pri vymazaní záznamov !\r\rChybové hlásenie:\r"
                                                   "Vymazanie záznamu nebolo úspešné !")))
      << t.Messages().toStdString();
  EXPECT_EQ(Zostali(), QStringLiteral("0000001110/3"));

  // Another user deletes the seventh's register row while the deletion runs.
  t.owner.Exec(QStringLiteral("DELETE FROM ksz.smp_objednavka"));
  t.prompter.aMessages.clear();
  hooks.fBeforeDeleteInTrans = [&](int n) {
    if (n == a[6])
      t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :c"), {{QStringLiteral("c"), n}});
    return true;
  };
  EXPECT_FALSE(TSYS_Zaznam::Vymaz({a[6], a[7], a[8]}, hooks));
  EXPECT_EQ(t.Messages(),
            QStringLiteral("Chyba pri vymazaní záznamu !\r\rChybové hlásenie:\rZáznam už vymazal iný užívateľ !"));
  EXPECT_EQ(Zostali(), QStringLiteral("0000000110/3"));
  EXPECT_EQ(t.module.TranCount(), 0);
}
