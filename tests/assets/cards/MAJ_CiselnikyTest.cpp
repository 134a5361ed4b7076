#include "assets/depreciation/MAJ_OdpisoveSkupiny.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Skupina(TClientSession& t, const char* sRefer) {
  return t.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND refer = :r"),
                       {{S("r"), S(sRefer)}})
      .toInt();
}

int Kp(TClientSession& t, const char* sPolozka, const char* sKod, const char* sSkupina) {
  return t.NovyZaznam(501, 501,
                      {{S("polozka"), S(sPolozka)}, {S("refer"), S(sKod)}, {S("nazov"), S("Kód ") + S(sKod)},
                       {S("popis"), S("Plný názov")}, {S("odp_skupina"), Skupina(t, sSkupina)}});
}

// A new record of nTrieda in its shown form, the fields typed one after another.
std::unique_ptr<TSYS_SubjektForm> Formular(TClientSession& t, int nTrieda,
                                           const QList<std::pair<const char*, const char*>>& aPolia,
                                           TKlavesnica::TOdchod odchod = TKlavesnica::TOdchod::Tab) {
  std::unique_ptr<TSYS_SubjektForm> p;
  if (!CreateTriedaForm(nTrieda, p) || !p->FReset(nTrieda)) {
    ADD_FAILURE() << t.Messages().toStdString();
    return p;
  }
  p->resize(760, 420);
  EXPECT_TRUE(TKlavesnica::Zobraz(*p));
  for (const auto& [sEditor, sText] : aPolia) {
    QWidget* pEditor = p->findChild<QWidget*>(S(sEditor));
    EXPECT_NE(pEditor, nullptr) << sEditor;
    if (pEditor)
      TKlavesnica::Napis(pEditor, S(sText), odchod);
  }
  return p;
}

QString Pole(TSYS_SubjektForm& f, const char* sPole) { return f.Hlavicka.FieldByName(S(sPole)).AsString().trimmed(); }

} // namespace

// The groups of the tax act of 2025 come with a new database: the period as the
// straight-line divisor of every year, accelerated coefficients in groups 2 and 3
// only; the annex's item of group 0 valid from 2020, protected.
TEST(MAJ_Ciselniky, NewDatabaseHasTheGroupsOfTwentyTwentyFive) {
  TClientSession t;
  EXPECT_EQ(t.owner
                .Value(S("SELECT string_agg(concat_ws(':', s.refer, g.doba::int, g.r1::int, g.r2::int, g.r3::int, "
                         "g.z1::int, g.z2::int, g.z3::int), ' ' ORDER BY s.refer) "
                         "FROM ksz.maj_odpisove_sadzby g JOIN ksz.subjekty s USING (cislo_subjektu) WHERE s.zlozka = 500"))
                .toString(),
            S("0:2:2:2:2:0:0:0 1:4:4:4:4:0:0:0 2:6:6:6:6:6:7:6 3:8:8:8:8:8:9:8 4:12:12:12:12:0:0:0 "
              "5:20:20:20:20:0:0:0 6:40:40:40:40:0:0:0"));
  EXPECT_EQ(t.owner
                .Value(S("SELECT concat_ws(':', s.refer, k.polozka, g.refer, k.platnost_od, k.ochrana) FROM ksz.maj_kp k "
                         "JOIN ksz.subjekty s USING (cislo_subjektu) JOIN ksz.subjekty g ON g.cislo_subjektu = k.odp_skupina "
                         "WHERE k.polozka = '0010'"))
                .toString(),
            S("291020:0010:0:2020:A"));
  EXPECT_EQ(t.owner.Value(S("SELECT g.refer FROM ksz.maj_stavby b JOIN ksz.subjekty s USING (cislo_subjektu) "
                            "JOIN ksz.subjekty g ON g.cislo_subjektu = b.odp_skupina WHERE s.refer = '1'"))
                .toString(),
            S("5"));
}

// Typing the first three digits of an item on a new production code proposes the
// next item, the start of the last one's code and the group of the first digit, by
// Tab as by Enter; a prefix without items gives its heading and no code.
TEST(MAJ_Ciselniky, TypedItemCompletesTheProductionCode) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& s) {
    TClientSession t;
    ASSERT_GT(Kp(t, "2140", "281400", "2"), 0) << t.Messages().toStdString();
    ASSERT_GT(Kp(t, "2141", "281411", "2"), 0) << t.Messages().toStdString();
    ASSERT_GT(Kp(t, "2143", "281432", "2"), 0) << t.Messages().toStdString();
    auto p = Formular(t, 501, {{"polozka", "214"}}, odchod);
    s = Pole(*p, "polozka") + S("|") + Pole(*p, "refer") + S("|") + Pole(*p, "odp_skupina_refer") + S("|") +
        Pole(*p, "odp_skupina_doba");
    p->FCancel(false);
    auto q = Formular(t, 501, {{"polozka", "375"}}, odchod);
    s += S(" ") + Pole(*q, "polozka") + S("|") + Pole(*q, "refer") + S("|") + Pole(*q, "odp_skupina_refer");
    EXPECT_TRUE(q->grab().save(QDir::temp().filePath(S("kolmarx-kody-produkcie.png"))));
    q->FCancel(false);
  });
  EXPECT_EQ(sVysledok, S("2144|2814|2|6 3750||3"));
}

// Group 0 is in the act from 2020: an item beginning 0 takes it in 2025 and is
// refused in 2019, as is an item beginning 4 in any year; a refused item is cleared.
TEST(MAJ_Ciselniky, ItemOfGroupZeroFromTwentyTwenty) {
  struct TPripad {
    const char* sRok;
    const char* sPolozka;
    const char* sSprava;
    const char* sVysledok;
  };
  const TPripad aPripady[] = {
      {"2025", "001", "", "0011|2910|0"},
      {"2019", "001", "Chybný prvý znak položky !", "||"},
      {"2025", "414", "Chybný prvý znak položky !", "||"},
      {"2025", "2", "Chybný druhý znak položky !", "||"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(std::string(k.sRok) + " " + k.sPolozka);
    TClientSession t;
    SYS_Global->sRok = S(k.sRok);
    auto p = Formular(t, 501, {{"polozka", k.sPolozka}});
    EXPECT_EQ(t.Messages(), S(k.sSprava));
    EXPECT_EQ(Pole(*p, "polozka") + S("|") + Pole(*p, "refer") + S("|") + Pole(*p, "odp_skupina_refer"),
              S(k.sVysledok));
    p->FCancel(false);
  }
}

// What a production code, a department and a building code refuse on save, with the
// form kept open on the field and nothing written.
TEST(MAJ_Ciselniky, BadCodesAreRefusedAndNothingIsWritten) {
  struct TPripad {
    const char* sNazov;
    int nTrieda;
    QList<std::pair<const char*, const char*>> aPolia;
    const char* sSprava;
    const char* sFokus;
  };
  const TPripad aPripady[] = {
      {"code of five digits", 501, {{"polozka", "214"}, {"refer", "28141"}, {"nazov", "Stroje"}},
       "Kód produkcie nie je úplný !", "refer"},
      {"code with a dot", 501, {{"polozka", "214"}, {"refer", "28.141"}, {"nazov", "Stroje"}},
       "Kód produkcie nie je úplný !", "refer"},
      {"department without code", 503, {{"refer", ""}, {"nazov", "Výroba"}}, "Odbor je povinný údaj !", "refer"},
      {"department without name", 503, {{"refer", "01"}}, "Názov je povinný údaj !", "nazov"},
      {"building code without group", 502, {{"refer", "125"}, {"nazov", "Garáže"}, {"popis", "Garážové budovy"}},
       "Odpisová skupina je povinný údaj !", "DBodp_skupina_refer"},
      {"building code without full name", 502, {{"refer", "125"}, {"nazov", "Garáže"}},
       "Úplný názov kódu je povinný údaj !", "popis"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TClientSession t;
    const QVariant nPred = t.owner.Value(S("SELECT count(*) FROM ksz.subjekty"));
    auto p = Formular(t, k.nTrieda, k.aPolia);
    ASSERT_NE(p, nullptr);
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    ASSERT_FALSE(t.MessageTexts().isEmpty());
    EXPECT_EQ(t.MessageTexts().last(), S(k.sSprava));
    EXPECT_NE(p->Hlavicka.State(), TDataSetState::Browse);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), S(k.sFokus));
    EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.subjekty")), nPred);
    p->FCancel(false);
  }
}

// A department typed whole is saved linking to nothing; a heading is not edited and
// a protected code is not deleted.
TEST(MAJ_Ciselniky, DepartmentHeadingAndProtectedCode) {
  TClientSession t;
  auto p = Formular(t, 503, {{"refer", "01"}, {"nazov", "Výroba"}, {"sadzba", "16,7"}});
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-odbory.png"))));
  TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
  EXPECT_EQ(t.owner.Value(S("SELECT concat_ws('|', s.refer, s.nazov, o.sadzba, o.prepojenie) FROM ksz.maj_odbory o "
                            "JOIN ksz.subjekty s USING (cislo_subjektu)"))
                .toString(),
            S("01|Výroba|16.7000|X"));

  const int nHlavicka = Kp(t, "2140", "281400", "2");
  ASSERT_GT(nHlavicka, 0) << t.Messages().toStdString();
  std::unique_ptr<TSYS_SubjektForm> f;
  ASSERT_TRUE(CreateTriedaForm(501, f));
  ASSERT_TRUE(f->FRetrieve(nHlavicka));
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  t.prompter.aMessages.clear();
  TKlavesnica::Napis(f->findChild<QWidget*>(S("nazov")), S("Iný názov"), TKlavesnica::TOdchod::Tab);
  // Every key typed is refused alike.
  ASSERT_FALSE(t.MessageTexts().isEmpty());
  EXPECT_EQ(t.MessageTexts().first(), S("Záznam nie je možné meniť !"));
  EXPECT_EQ(t.owner.Value(S("SELECT nazov FROM ksz.subjekty WHERE cislo_subjektu = :c"), {{S("c"), nHlavicka}}),
            S("Kód 281400"));
  f->hide();

  const int nChraneny =
      t.owner.Value(S("SELECT cislo_subjektu FROM ksz.maj_kp WHERE polozka = '0010'")).toInt();
  t.prompter.aMessages.clear();
  auto z = CreateTriedaZaznam(501);
  EXPECT_FALSE(z->FDelete(nChraneny));
  EXPECT_EQ(t.Messages(), S("Chyba pri vymazaní záznamu č. 291020 !\r\rChybové hlásenie:\rZáznam nie je povolené "
                            "vymazať !"));
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.maj_kp WHERE cislo_subjektu = :c"), {{S("c"), nChraneny}}).toInt(),
            1);
}

// The groups as the depreciation rules take them, all in one read.
TEST(MAJ_Ciselniky, GroupsAreReadOnceForTheRules) {
  TClientSession t;
  const auto a = NacitajOdpisoveSkupiny(t.module.SQLConnect);
  ASSERT_EQ(a.size(), 7);
  const TMAJ_OdpisovaSkupina& s = a.value(Skupina(t, "2"));
  EXPECT_EQ(s.aR[0], Currency(6));
  EXPECT_EQ(s.aR[1], Currency(6));
  EXPECT_EQ(s.aZ[0], Currency(6));
  EXPECT_EQ(s.aZ[1], Currency(7));
  EXPECT_EQ(s.aZ[2], Currency(6));
  EXPECT_EQ(a.value(Skupina(t, "0")).aZ[0], Currency());
}

// The production code's form takes the item and the code with their dots and keeps
// them without; both classification forms show the group and its period in the box
// "  Daňové údaje  ".
TEST(MAJ_Ciselniky, CodesTypedWithTheirDotsAndTheTaxBox) {
  TClientSession t;
  auto p = Formular(t, 501, {{"polozka", "375"}, {"refer", "375012"}});
  ASSERT_NE(p, nullptr);
  const auto Text = [&p](const char* s) { return p->findChild<QLineEdit*>(S(s))->text(); };
  EXPECT_EQ(Pole(*p, "polozka") + S("|") + Pole(*p, "refer") + S("|") + Text("polozka") + S("|") + Text("refer"),
            S("3750|375012|3.75.0|37.50.12"));
  p->FCancel(false);
  for (const int nTrieda : {501, 502}) {
    SCOPED_TRACE(nTrieda);
    auto q = Formular(t, nTrieda, {});
    ASSERT_NE(q, nullptr);
    auto* pBox = q->findChild<QGroupBox*>(S("gbDanoveUdaje"));
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->title(), S("  Daňové údaje  "));
    for (const char* s : {"DBodp_skupina_refer", "odp_skupina_doba"})
      EXPECT_TRUE(pBox->isAncestorOf(q->findChild<QWidget*>(S(s)))) << s;
    q->FCancel(false);
  }
}
