#include "codelists/units/CIS_StrojeForm.h"
#include "codelists/units/CIS_UtvarForm.h"
#include "support/ClientSession.h"
#include "support/OverviewWindow.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class CIS_Utvary : public ::testing::Test {
protected:
  int Okruh(const char* sRefer) {
    return t.NovyZaznam(4, 4, {{QStringLiteral("refer"), S(sRefer)}, {QStringLiteral("nazov"), S("Okruh ") + S(sRefer)}});
  }
  // A new unit saved with the allowed activities aOkruhy, one line per save; 0 when
  // a save was refused.
  int Utvar(const char* sRefer, const char* sNazov, const char* sSklad, const QList<int>& aOkruhy) {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(3, p));
    auto& f = static_cast<TSYS_DokladForm&>(*p);
    EXPECT_TRUE(f.FReset(3));
    f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(S(sRefer));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(S(sNazov));
    f.Hlavicka.FieldByName(QStringLiteral("sklad")).SetAsString(S(sSklad));
    if (aOkruhy.isEmpty())
      return f.FUpdate(true) ? f.nCislo_subjektu : 0;
    for (int nOkruh : aOkruhy) {
      EXPECT_TRUE(f.FResetPolozka());
      f.FillLookup(&f.Polozka, QStringLiteral("okruh"), nOkruh);
      if (!f.FUpdate(true))
        return 0;
    }
    return f.nCislo_subjektu;
  }
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  int ZlozkaSkladu(int nUtvar) {
    return Owner(QStringLiteral("SELECT zlozka_skl FROM ksz.utvary_hlavicka WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), nUtvar}})
        .toInt();
  }
  // "name|mask|class|tree rows" of folder nZlozka.
  QString Zlozka(int nZlozka) {
    return Owner(QStringLiteral("SELECT z.nazov || '|' || z.maska || '|' || z.trieda || '|' || z.jednoznacna_referencia || "
                                "z.neponukat || '|' || (SELECT string_agg(s.modul || '/' || s.typ, ',') FROM ksz.strom s "
                                "WHERE s.zlozka = z.cislo_zlozky) FROM ksz.zlozky z WHERE z.cislo_zlozky = :z"),
                 {{QStringLiteral("z"), nZlozka}})
        .toString();
  }
  // "units/lines/folders" of the user folders and of the units.
  QString Stav() {
    return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.utvary_hlavicka) || '/' || "
                                "(SELECT count(*) FROM ksz.utvary_polozka) || '/' || "
                                "(SELECT count(*) FROM ksz.zlozky WHERE cislo_zlozky > 10000) || '/' || "
                                "(SELECT count(*) FROM ksz.subjekty WHERE zlozka = 3)"))
        .toString();
  }
  TClientSession t;
};

} // namespace

// A new warehouse unit gets its stock-document folder from the template, with its
// name and numbering mask; every save renames it.
TEST_F(CIS_Utvary, WarehouseUnitOwnsItsFolder) {
  const int nOkruh = Okruh("100");
  const int nUtvar = Utvar("01", "Sklad", "A", {nOkruh});
  ASSERT_GT(nUtvar, 0) << t.Messages().toStdString();
  const int nZlozka = ZlozkaSkladu(nUtvar);
  ASSERT_GT(nZlozka, 10000);
  EXPECT_EQ(Zlozka(nZlozka), QStringLiteral("Sklad (01)|01########|707|AN|8/1"));

  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(3, p));
  ASSERT_TRUE(p->FRetrieve(nUtvar));
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("zlozka_skl_nazov")).AsString(), QStringLiteral("Sklad (01)"));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("02"));
  p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Hlavný sklad"));
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(ZlozkaSkladu(nUtvar), nZlozka);
  EXPECT_EQ(Zlozka(nZlozka), QStringLiteral("Hlavný sklad (02)|02########|707|AN|8/1"));

  // A unit that is no warehouse gets no folder.
  const int nBezSkladu = Utvar("03", "Výroba", "N", {nOkruh});
  ASSERT_GT(nBezSkladu, 0);
  EXPECT_EQ(ZlozkaSkladu(nBezSkladu), 0);
}

// Refused saves of a unit: nothing of it stays, not even a folder made in the save.
TEST_F(CIS_Utvary, RefusedUnitLeavesNothing) {
  const int nOkruh = Okruh("100");
  struct TPripad {
    const char *sRefer, *sNazov;
    QList<int> aOkruhy;
    const char* sSprava;
  };
  const TPripad aPripady[] = {
      {"01", "Sklad", {}, "Útvar musí mať aspoň jeden povolený okruh činnosti !"},
      {"", "Sklad", {nOkruh}, "Kód útvaru je povinný údaj !"},
      {"01", "", {nOkruh}, "Názov názov je povinný údaj !"},
      {"01", "Sklad", {0}, "Okruh činnosti je povinný údaj !"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    t.prompter.aMessages.clear();
    EXPECT_EQ(Utvar(k.sRefer, k.sNazov, "A", k.aOkruhy), 0);
    EXPECT_TRUE(t.Messages().contains(S(k.sSprava))) << t.Messages().toStdString();
    EXPECT_EQ(Stav(), QStringLiteral("0/0/0/0"));
  }
}

// The second line naming an activity already allowed is refused, the first stays.
TEST_F(CIS_Utvary, ActivityAllowedOnce) {
  const int nA = Okruh("100"), nB = Okruh("200");
  EXPECT_EQ(Utvar("01", "Dielňa", "N", {nA, nB, nA}), 0);
  EXPECT_TRUE(t.Messages().contains(S("K útvaru \"01\" už bol priradený okruh \"100\" !"))) << t.Messages().toStdString();
  EXPECT_EQ(Stav(), QStringLiteral("1/2/0/1"));
}

// A warehouse unit goes with its folder, but not while a document is filed there:
// then nothing is deleted.
TEST_F(CIS_Utvary, WarehouseUnitIsNotDeletedWhileItsFolderHoldsDocuments) {
  const int nUtvar = Utvar("01", "Sklad", "A", {Okruh("100")});
  ASSERT_GT(nUtvar, 0) << t.Messages().toStdString();
  const int nZlozka = ZlozkaSkladu(nUtvar);
  const TSYS_Params z{{QStringLiteral("z"), nZlozka}};
  t.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (:z, 2026, '0100000001', 'Príjemka')"),
               z);
  EXPECT_FALSE(DeleteSubjekt(nUtvar));
  EXPECT_TRUE(t.Messages().contains(S("Zložka \"Sklad (01)\" už obsahuje záznamy, vymazanie nie je povolené !")))
      << t.Messages().toStdString();
  EXPECT_EQ(Stav(), QStringLiteral("1/1/1/1"));
  EXPECT_EQ(Zlozka(nZlozka), QStringLiteral("Sklad (01)|01########|707|AN|8/1"));

  t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = :z"), z);
  ASSERT_TRUE(DeleteSubjekt(nUtvar)) << t.Messages().toStdString();
  EXPECT_EQ(Stav(), QStringLiteral("0/0/0/0"));
  EXPECT_EQ(Owner(QStringLiteral("SELECT count(*) FROM ksz.strom WHERE zlozka = :z"), z).toInt(), 0);
}

// The machine overview lists the machines in use and those retired in the working
// year or later; an emptied retirement year is in use.
TEST_F(CIS_Utvary, MachineOverviewByWorkingYear) {
  for (const auto& [sRefer, nVyradeny] : {std::pair{"S1", QVariant(0)}, std::pair{"S2", QVariant(2024)},
                                          std::pair{"S3", QVariant(2025)}, std::pair{"S4", QVariant(2026)},
                                          std::pair{"S5", QVariant()}})
    ASSERT_GT(t.NovyZaznam(18, 19, {{QStringLiteral("refer"), S(sRefer)}, {QStringLiteral("nazov"), S("Stroj")},
                              {QStringLiteral("vyradeny"), nVyradeny}}),
              0)
        << t.Messages().toStdString();
  struct TPripad {
    const char *sRok, *sZoznam;
  };
  for (const TPripad& k : {TPripad{"2025", "S1,S3,S4,S5"}, TPripad{"2024", "S1,S2,S3,S4,S5"}, TPripad{"2027", "S1,S5"}}) {
    SCOPED_TRACE(k.sRok);
    SYS_Global->sRok = S(k.sRok);
    const std::unique_ptr<TSYS_PrehladGridForm> p = CreatePrehladTriedy(18);
    p->nZlozkaG = 19;
    p->nTriedaG = 18;
    ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.Messages().toStdString();
    QStringList a;
    for (p->Hlavicka.First(); !p->Hlavicka.Eof(); p->Hlavicka.Next())
      a << p->Hlavicka.FieldByName(QStringLiteral("refer")).AsString();
    EXPECT_EQ(a.join(QLatin1Char(',')), S(k.sZoznam));
  }
}

// A new machine starts in use and not from an asset card; one from an asset card
// keeps the card's code, name, unit and activity in the form.
TEST_F(CIS_Utvary, MachineFromAnAssetCard) {
  const int nVlastny = t.NovyZaznam(18, 19, {{QStringLiteral("refer"), S("S1")}, {QStringLiteral("nazov"), S("Lis")}});
  const int nZKarty = t.NovyZaznam(18, 19, {{QStringLiteral("refer"), S("S2")}, {QStringLiteral("nazov"), S("Žeriav")},
                                      {QStringLiteral("majetok"), S("A")}});
  ASSERT_GT(nVlastny, 0);
  ASSERT_GT(nZKarty, 0);
  EXPECT_EQ(Owner(QStringLiteral("SELECT string_agg(majetok || vyradeny, ',' ORDER BY cislo_subjektu) FROM ksz.stroje"))
                .toString(),
            QStringLiteral("N0,A0"));
  for (const auto& [nCislo, bPevne] : {std::pair{nVlastny, false}, std::pair{nZKarty, true}}) {
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(18, p));
    ASSERT_TRUE(p->FRetrieve(nCislo));
    p->Hlavicka.Edit();
    for (const char* s : {"refer", "nazov", "DButvar_refer", "DBokruh_nazov"}) {
      SCOPED_TRACE(std::string(s) + (bPevne ? " z karty" : " vlastný"));
      auto* pEdit = p->tsMain->findChild<TSYS_DBEdit*>(S(s));
      ASSERT_NE(pEdit, nullptr);
      EXPECT_EQ(pEdit->isReadOnly(), bPevne);
    }
    EXPECT_TRUE(p->tsMain->findChild<TSYS_DBEdit*>(QStringLiteral("vyradeny"))->isReadOnly() == false);
    p->FCancel(false);
  }
}

// The warehouse flag is chosen once, when the unit is created and the warehouse
// module is installed; the surcharge accounts belong to warehouse units only.
TEST_F(CIS_Utvary, WarehouseFlagAndSurchargeAccounts) {
  const int nSklad = Utvar("01", "Sklad", "A", {Okruh("100")});
  const int nVyroba = Utvar("02", "Výroba", "N", {Okruh("200")});
  ASSERT_GT(nSklad, 0);
  ASSERT_GT(nVyroba, 0);
  struct TPripad {
    const char* sModul; // sklad_installed
    int nUtvar;         // 0: a new unit
    bool bSklad, bUcty; // check box enabled, account lookups enabled
  };
  const TPripad aPripady[] = {
      {"0", 0, false, true}, {"1", 0, true, true}, {"1", nSklad, false, true}, {"1", nVyroba, false, false},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(std::string(k.sModul) + " " + std::to_string(k.nUtvar));
    t.AsOwner(QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'sklad_installed';"
                             "INSERT INTO ksz.global_param VALUES ('sklad_installed', '%1')")
                  .arg(S(k.sModul)));
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(3, p));
    auto& f = static_cast<TCIS_UtvarForm&>(*p);
    ASSERT_TRUE(k.nUtvar ? f.FRetrieve(k.nUtvar) : f.FReset(3));
    if (k.nUtvar)
      f.Hlavicka.Edit();
    EXPECT_EQ(f.DBSklad->isEnabled(), k.bSklad);
    EXPECT_EQ(f.DBUcetMD->isReadOnly(), !k.bUcty);
    EXPECT_EQ(f.DBUcetDAL->isReadOnly(), !k.bUcty);
    f.FCancel(false);
  }

  // Unticking the flag of a new unit disables and empties the surcharge accounts.
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(3, p));
  auto& f = static_cast<TCIS_UtvarForm&>(*p);
  ASSERT_TRUE(f.FReset(3));
  f.Hlavicka.FieldByName(QStringLiteral("sklad")).SetAsString(QStringLiteral("A"));
  f.FillLookup(&f.Hlavicka, QStringLiteral("ucet_prirazky_md"), nVyroba); // any record fills the lookup
  ASSERT_FALSE(f.Hlavicka.FieldByName(QStringLiteral("ucet_prirazky_md_refer")).AsString().isEmpty());
  f.Hlavicka.FieldByName(QStringLiteral("sklad")).SetAsString(QStringLiteral("N"));
  f.DBSkladClick();
  EXPECT_TRUE(f.DBUcetMD->isReadOnly());
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("ucet_prirazky_md")).IsNull());
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("ucet_prirazky_md_refer")).IsNull());
}

// Codes of units and activities are as long as any code, 30 characters: typed in
// the form, a 31st is not taken; a warehouse unit with such a code numbers its stock
// documents by a mask of that code and eight "#".
TEST_F(CIS_Utvary, CodesOfThirtyCharacters) {
  const QString sKod = S("VÝROBA-ŽILINA-HALA-Č.2-LINKA-7"); // 30 characters, 35 bytes in UTF-8
  ASSERT_EQ(sKod.size(), 30);
  int nOkruh = 0;
  for (int nTrieda : {4, 3}) {
    SCOPED_TRACE(nTrieda);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(nTrieda, p));
    ASSERT_TRUE(p->FReset(nTrieda));
    p->show();
    auto* pKod = p->findChild<TSYS_DBEdit*>(QStringLiteral("refer"));
    ASSERT_NE(pKod, nullptr);
    pKod->setFocus();
    pKod->selectAll(); // over the code the folder proposes
    pKod->insert(sKod + u'X');
    EXPECT_EQ(pKod->text(), sKod);
    pKod->Link().Commit();
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("refer")).AsString(), sKod);
    p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(S("Linka 7"));
    if (nTrieda == 3) {
      auto& f = static_cast<TSYS_DokladForm&>(*p);
      f.Hlavicka.FieldByName(QStringLiteral("sklad")).SetAsString(S("A"));
      ASSERT_TRUE(f.FResetPolozka());
      f.FillLookup(&f.Polozka, QStringLiteral("okruh"), nOkruh);
    }
    ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
    EXPECT_EQ(Owner(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :c"),
                    {{QStringLiteral("c"), p->nCislo_subjektu}})
                  .toString(),
              sKod);
    if (nTrieda == 4)
      nOkruh = p->nCislo_subjektu;
    else
      EXPECT_EQ(Zlozka(ZlozkaSkladu(p->nCislo_subjektu)),
                S("Linka 7 (") + sKod + S(")|") + sKod + S("########|707|AN|8/1"));
    ASSERT_TRUE(p->close());
  }
}
