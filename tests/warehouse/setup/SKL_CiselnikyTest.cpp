#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/SecondSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/SkladData.h"
#include "warehouse/SkladPonuka.h"

#include <QApplication>
#include <atomic>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
using TOdchod = TKlavesnica::TOdchod;

class SKL_Ciselniky : public ::testing::Test {
protected:
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // A new record of class nTrieda in its folder, in its shown form.
  std::unique_ptr<TSYS_SubjektForm> Novy(int nTrieda) {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(nTrieda, p));
    EXPECT_TRUE(p->FReset(nTrieda));
    p->resize(760, 520);
    EXPECT_TRUE(TKlavesnica::Zobraz(*p));
    return p;
  }
  QWidget* Editor(TSYS_SubjektForm& f, const char* sMeno) {
    QWidget* p = f.findChild<QWidget*>(S(sMeno));
    EXPECT_NE(p, nullptr) << sMeno;
    return p;
  }
  // The type chosen in the drop-down as the user does: Down nDole times, then odchod.
  void Typ(TSYS_SubjektForm& f, int nDole, TOdchod odchod) {
    auto* pTyp = f.findChild<QComboBox*>(S("typ"));
    ASSERT_NE(pTyp, nullptr);
    pTyp->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < nDole; ++i)
      QTest::keyClick(pTyp, Qt::Key_Down);
    QTest::keyClick(pTyp, odchod == TOdchod::Tab ? Qt::Key_Tab : Qt::Key_Return);
  }
  // Alt+U, as the user saves; the first message, empty when there was none.
  QString Uloz(TSYS_SubjektForm& f) {
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    return t.MessageTexts().value(0);
  }
  static void Snimka(QWidget& okno, const char* sSubor) {
    EXPECT_TRUE(okno.grab().save(QDir(qEnvironmentVariable("KOLMARX_SHOTS", QDir::tempPath())).filePath(S(sSubor))));
  }

  TClientSession t;
  TSkladData data{t.owner};
};

} // namespace

// A movement kind typed as a user types it: the number, the name and the type of
// the drop-down checked in order, the number against its type's range; a refused
// kind is not written, a saved one has its type and all its flags "N".
TEST_F(SKL_Ciselniky, MovementKindNumberAgainstItsType) {
  const struct {
    const char *sRefer, *sNazov;
    int nDole; // presses of Down in the type's drop-down (1: "1", 9: "9"), 0: no type
    const char* sSprava; // null: saved
  } aPripady[] = {
      {"55", "Nákup", 1, "Pre príjmové pohyby treba uviesť ťíslo 01 až 49 !"},
      {"10", "Spotreba", 6, "Pre výdajové pohyby treba uviesť číslo 50 až 89 !"},
      {"95", "Iný príjem", 3, "Pre precenenie treba uviesť číslo 90 až 99 !"},
      {"AB", "Nákup", 1, "Chybné čslo pohybu !"},
      {"", "Nákup", 1, "Číslo pohybu je povinný údaj !"},
      {"12", "", 1, "Názov pohybu je povinný údaj !"},
      {"12", "Bez typu", 0, "Typ pohybu je povinný údaj !"},
      {"10", "Precenenie", 9, nullptr},
      {"60", "Výdaj do spotreby", 6, nullptr},
  };
  for (const TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    for (const auto& c : aPripady) {
      SCOPED_TRACE(std::string(c.sRefer) + " " + std::to_string(c.nDole));
      const std::unique_ptr<TSYS_SubjektForm> p = Novy(705);
      TKlavesnica::Napis(p->DBRefer, S(c.sRefer), odchod);
      TKlavesnica::Napis(p->DBNazov, S(c.sNazov), odchod);
      if (c.nDole > 0)
        Typ(*p, c.nDole, odchod);
      EXPECT_EQ(p->Hlavicka.FieldByName(S("typ")).AsString().trimmed(), c.nDole ? QString::number(c.nDole) : QString());
      EXPECT_EQ(Uloz(*p), c.sSprava ? S(c.sSprava) : QString());
      EXPECT_EQ(Owner(S("SELECT string_agg(d.typ || d.nakladovy || d.krmiva || d.prevod || d.produkcia || d.faktura "
                        "|| d.dkp, ',') FROM ksz.subjekty s JOIN ksz.skl_druhy_pohybov d USING (cislo_subjektu) "
                        "WHERE s.zlozka = 705 AND s.refer = :r"),
                      {{S("r"), S(c.sRefer)}})
                    .toString(),
                c.sSprava ? QString() : QString::number(c.nDole) + S("NNNNNN"));
      if (!c.sSprava && odchod == TOdchod::Tab && c.nDole == 6)
        Snimka(*p, "kolmarx-druh-pohybu.png");
      p->hide();
    }
    t.AsOwner(S("DELETE FROM ksz.subjekty WHERE zlozka = 705"));
  }
}

// The paired movement of a receipt transfer is one of the issue transfers, and the
// other way round; any other kind has none to pick.
TEST_F(SKL_Ciselniky, PairedMovementOfATransferOnly) {
  for (const auto& [sRefer, sTyp] : {std::pair{"04", "4"}, {"05", "4"}, {"80", "8"}, {"81", "8"}, {"01", "1"},
                                     {"60", "6"}})
    data.Pohyb(S(sRefer), S(sTyp));
  const struct {
    const char* sRefer;
    QStringList aPonuka;
  } aPripady[] = {{"04", {S("80"), S("81")}}, {"81", {S("04"), S("05")}}, {"01", {}}, {"60", {}}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sRefer);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(705, p));
    ASSERT_TRUE(p->FRetrieve(GetCisloSubjektu(S(c.sRefer), 705)));
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    EXPECT_EQ(PonukaEditora(*p, S("DBparovy_pohyb_refer")), c.aPonuka);
    p->hide();
  }
}

// A material's number is its group's code followed by ten characters of what was
// typed; saved again it stays, moved to another group it takes that group's code.
TEST_F(SKL_Ciselniky, MaterialNumberFromItsGroup) {
  const int nUcet = t.Ucet(S("112001"), 2026);
  data.Skupina(S("07"), nUcet);
  data.Skupina(S("08"), nUcet);
  data.Skupina(S("01"), nUcet);
  const struct {
    const char *sCislo, *sSkupina, *sUlozene;
  } aPripady[] = {
      {"123", "07", "070000000123"},
      {"5", "01", "010000000005"},
      {"1234567890123", "01", "013456789012"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sCislo);
    const std::unique_ptr<TSYS_SubjektForm> p = Novy(704);
    TKlavesnica::Napis(p->DBRefer, S(c.sCislo), TOdchod::Tab);
    TKlavesnica::Napis(p->DBNazov, S("Skrutka M8"), TOdchod::Tab);
    TKlavesnica::Napis(Editor(*p, "DBskp_mat_refer"), S(c.sSkupina), TOdchod::Tab);
    EXPECT_EQ(Uloz(*p), QString());
    EXPECT_EQ(p->DBRefer->text(), S(c.sUlozene));
    const int nMaterial = p->nCislo_subjektu;
    EXPECT_EQ(GetReferSubjektu(nMaterial), S(c.sUlozene));
    EXPECT_EQ(Owner(S("SELECT prir_pred || '|' || prir_spot || '|' || zaruka FROM ksz.skl_material "
                      "WHERE cislo_subjektu = :c"),
                    {{S("c"), nMaterial}})
                  .toString(),
              S("0.0000|0.0000|0.0000"));
    // Saved again: the same number.
    TKlavesnica::Napis(p->DBNazov, S("Skrutka M10"), TOdchod::Enter);
    EXPECT_EQ(Uloz(*p), QString());
    EXPECT_EQ(GetReferSubjektu(nMaterial), S(c.sUlozene));
    if (QLatin1String(c.sSkupina) == QLatin1String("07")) {
      TKlavesnica::Napis(Editor(*p, "DBskp_mat_refer"), S("08"), TOdchod::Enter);
      EXPECT_EQ(Uloz(*p), QString());
      EXPECT_EQ(GetReferSubjektu(nMaterial), S("080000000123"));
      Snimka(*p, "kolmarx-material.png");
    }
    p->hide();
  }
}

// The required fields of each list in their order, and the checks after them; what
// is refused is not written.
TEST_F(SKL_Ciselniky, RequiredFieldsOfTheLists) {
  const int nUcet = t.Ucet(S("112001"), 2026);
  const int nSkupina = data.Skupina(S("07"), nUcet);
  const int nPohyb = data.Pohyb(S("01"), S("1"));
  const struct {
    int nTrieda;
    QList<std::pair<const char*, const char*>> aPolia; // editor, text typed
    const char* sSprava;
  } aPripady[] = {
      {702, {{"refer", ""}, {"nazov", "ks"}, {"plny_nazov", "kusy"}}, "Číslo je povinný údaj !"},
      {702, {{"refer", "001"}, {"nazov", " "}, {"plny_nazov", "kusy"}}, "Názov je povinný údaj !"},
      {702, {{"refer", "001"}, {"nazov", "ks"}, {"plny_nazov", ""}}, "Plný názov je povinný údaj !"},
      {700, {{"refer", ""}, {"nazov", "Nulová"}}, "Kód je povinný údaj !"},
      {700, {{"refer", "09"}, {"nazov", "Nulová"}, {"percento", "0"}, {"platnost_od", "1.1.2026"}},
       "Sadzba je povinný údaj !"},
      {700, {{"refer", "09"}, {"nazov", "Bez začiatku"}, {"percento", "20"}}, "Platnosť od je povinný údaj !"},
      {701, {{"refer", ""}, {"nazov", "Materiál"}, {"DBucet_refer", "112001"}}, "Kód skupiny materiálu je povinný údaj !"},
      {701, {{"refer", "09"}, {"nazov", ""}, {"DBucet_refer", "112001"}}, "Názov skupiny materiálu je povinný údaj !"},
      {701, {{"refer", "09"}, {"nazov", "Materiál"}}, "Účet je povinný údaj !"},
      {701, {{"refer", "9"}, {"nazov", "Materiál"}, {"DBucet_refer", "112001"}}, "Kód skupiny materiálu musí mať dva znaky !"},
      {704, {{"refer", ""}, {"nazov", "Skrutka"}, {"DBskp_mat_refer", "07"}}, "Číslo materiálu je povinný údaj !"},
      {704, {{"refer", "1"}, {"nazov", ""}, {"DBskp_mat_refer", "07"}}, "Názov materiálu je povinný údaj !"},
      {704, {{"refer", "1"}, {"nazov", "Skrutka"}}, "Skupina materiálu je povinný údaj !"},
      {703, {{"refer", "00001"}, {"DBsk_dp_refer", "01"}, {"DBucet_refer", "112001"}}, "Skupina materiálu je povinný údaj !"},
      {703, {{"refer", "00001"}, {"DBskp_mat_refer", "07"}, {"DBucet_refer", "112001"}}, "Druh pohybu je povinný údaj !"},
      {703, {{"refer", "00001"}, {"DBskp_mat_refer", "07"}, {"DBsk_dp_refer", "01"}}, "Účet je povinný údaj !"},
  };
  std::set<int> aSnimky; // the classes whose form was shot
  for (const auto& c : aPripady) {
    SCOPED_TRACE(std::to_string(c.nTrieda) + " " + c.sSprava);
    const qint64 nPred = Owner(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), c.nTrieda}}).toLongLong();
    const std::unique_ptr<TSYS_SubjektForm> p = Novy(c.nTrieda);
    for (const auto& [sEditor, sText] : c.aPolia)
      TKlavesnica::Napis(Editor(*p, sEditor), S(sText), TOdchod::Tab);
    EXPECT_EQ(Uloz(*p), S(c.sSprava));
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), c.nTrieda}}).toLongLong(), nPred);
    if (aSnimky.insert(c.nTrieda).second)
      Snimka(*p, QStringLiteral("kolmarx-ciselnik-%1.png").arg(c.nTrieda).toLatin1().constData());
    p->hide();
  }
  (void)nSkupina;
  (void)nPohyb;
}

// One posting rule per movement kind and material group: a second one is refused
// with its own message, and the database holds it against any other writer.
TEST_F(SKL_Ciselniky, OnePostingRulePerKindAndGroup) {
  const int nUcet = t.Ucet(S("112001"), 2026);
  const int nSkupina = data.Skupina(S("07"), nUcet);
  const int nPohyb = data.Pohyb(S("01"), S("1"));
  data.Skupina(S("08"), nUcet);
  t.Ucet(S("321001"), 2026);
  const struct {
    const char *sSkupina, *sSprava;
  } aPripady[] = {{"07", nullptr},
                  {"07", "Táto kombinácia druhu pohybu a skupiny materiálu už existuje !"},
                  {"08", nullptr}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sSkupina);
    const std::unique_ptr<TSYS_SubjektForm> p = Novy(703);
    TKlavesnica::Napis(Editor(*p, "DBskp_mat_refer"), S(c.sSkupina), TOdchod::Tab);
    TKlavesnica::Napis(Editor(*p, "DBsk_dp_refer"), S("01"), TOdchod::Tab);
    TKlavesnica::Napis(Editor(*p, "DBucet_refer"), S("321001"), TOdchod::Enter);
    EXPECT_EQ(Uloz(*p), c.sSprava ? S(c.sSprava) : QString());
    if (!c.sSprava && QLatin1String(c.sSkupina) == QLatin1String("08"))
      Snimka(*p, "kolmarx-uctovanie-pohybov.png");
    p->hide();
  }
  EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.skl_uctovanie_pohybov WHERE sk_dp = :p AND skp_mat = :s"),
                  {{S("p"), nPohyb}, {S("s"), nSkupina}})
                .toInt(),
            1);
  const int nDruhe = data.Zaznam(703, S("99999"), S("Druhé pravidlo"));
  EXPECT_THROW(t.AsOwner(S("INSERT INTO ksz.skl_uctovanie_pohybov (cislo_subjektu, sk_dp, skp_mat, ucet) "
                           "VALUES (%1, %2, %3, %4)")
                             .arg(nDruhe)
                             .arg(nPohyb)
                             .arg(nSkupina)
                             .arg(nUcet)),
               EKolmar);
}

// The VAT rates a group or a card offers are those valid on the working date: in
// 2026 the rates from 2025, in 2024 those until 2024; the group's account pick
// offers no synthetic account.
TEST_F(SKL_Ciselniky, GroupPicksValidRatesAndPostingAccounts) {
  t.Ucet(S("112001"), 2020);
  const QDate dPovodny = SYS_Global->GetCurDate();
  for (const auto& [dDnes, aSadzby] : {std::pair{QDate(2026, 5, 1), QStringList{S("04"), S("05"), S("06")}},
                                       std::pair{QDate(2024, 12, 31), QStringList{S("01"), S("02"), S("03")}}}) {
    SCOPED_TRACE(dDnes.toString(Qt::ISODate).toStdString());
    SYS_Global->SetCurDate(dDnes);
    const std::unique_ptr<TSYS_SubjektForm> p = Novy(701);
    EXPECT_EQ(PonukaEditora(*p, S("DBsadzba_dane_refer")), aSadzby);
    const QStringList aUcty = PonukaEditora(*p, S("DBucet_refer"));
    EXPECT_TRUE(aUcty.contains(S("112001")));
    for (const QString& s : aUcty)
      EXPECT_FALSE(s.mid(3, 3) == S("...")) << s.toStdString();
    p->hide();
  }
  SYS_Global->SetCurDate(dPovodny);
}

// Every list opens in the warehouse's menu with its overview, which lists what was
// saved with the flags' texts.
TEST_F(SKL_Ciselniky, OverviewsOfTheLists) {
  const int nUcet = t.Ucet(S("112001"), 2026);
  data.Skupina(S("07"), nUcet);
  data.Pohyb(S("04"), S("4"));
  EXPECT_EQ(Owner(S("SELECT string_agg(s.zlozka::text || ':' || t.trieda_prehlad, ' ' ORDER BY s.zlozka) "
                    "FROM ksz.strom s JOIN ksz.triedy t ON t.cislo_triedy = s.zlozka WHERE s.modul = 8 AND s.typ = 1"))
                .toString(),
            S("700:TSKL_SadzbyPrehlad 701:TSKL_SkpmatPrehlad 702:TSKL_MjPrehlad 703:TSKL_UctpohPrehlad "
              "704:TSKL_MaterialPrehlad 705:TSKL_DpPrehlad"));
  const struct {
    int nTrieda;
    const char *sRefer, *sStlpec, *sText;
  } aPripady[] = {{700, "04", "percento", "23"}, {701, "07", "sledovat", "Nie"}, {705, "04", "typ", "4"},
                  {705, "04", "prevod", "Nie"}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(std::to_string(c.nTrieda) + " " + c.sStlpec);
    const std::unique_ptr<TSYS_PrehladGridForm> pPrehlad = CreatePrehladTriedy(c.nTrieda);
    pPrehlad->nZlozkaG = c.nTrieda;
    pPrehlad->nTriedaG = c.nTrieda;
    ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << t.Messages().toStdString();
    ASSERT_TRUE(pPrehlad->Hlavicka.Locate(QStringLiteral("refer"), S(c.sRefer)));
    EXPECT_EQ(pPrehlad->Hlavicka.FieldByName(S(c.sStlpec)).DisplayText(), S(c.sText));
  }
}

// A record of a list that another record names stays: a group of a posting rule (and
// a material), a kind of a posting rule, a unit of a card, a VAT rate of a group; one
// nobody names goes.
TEST_F(SKL_Ciselniky, ReferencedRecordsStay) {
  const int nUcet = t.Ucet(S("112001"), 2026);
  const int nSkupina = data.Skupina(S("07"), nUcet);
  const int nMaterial = data.Material(S("070000000001"), nSkupina);
  const int nPohyb = data.Pohyb(S("01"), S("1"));
  data.Pravidlo(nPohyb, nSkupina, nUcet);
  const int nMj = data.Mj(S("ks"));
  data.Karta(data.Sklad(S("S1")), nMaterial, 2026, S("mj"), QString::number(nMj));
  const int nSadzba = GetCisloSubjektu(S("04"), 700);
  const int nSkupinaMaterialu = data.Skupina(S("10"), nUcet);
  data.Material(S("100000000001"), nSkupinaMaterialu);
  t.AsOwner(S("UPDATE ksz.skl_skupina_materialov SET sadzba_dane = %1").arg(nSadzba));
  const struct {
    int nCislo;
    const char* sTabulka; // null: deleted
  } aPripady[] = {{nSkupina, "Účtovanie pohybov"}, {data.Skupina(S("09"), nUcet), nullptr},
                  {nSkupinaMaterialu, "Kmeňové karty materiálov"}, {nPohyb, "Účtovanie pohybov"},
                  {nMj, "Skladové karty"},
                  {nSadzba, "Skupiny materiálov"}, {data.Skupina(S("08"), nUcet), nullptr}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sTabulka ? c.sTabulka : "deleted");
    t.prompter.aMessages.clear();
    EXPECT_EQ(DeleteSubjekt(c.nCislo), c.sTabulka == nullptr);
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :c"), {{S("c"), c.nCislo}}).toInt(),
              c.sTabulka ? 1 : 0);
    if (c.sTabulka) {
      EXPECT_TRUE(t.Messages().contains(S("Tabuľka \"%1\" už obsahuje referenciu na tento záznam !").arg(S(c.sTabulka))))
          << t.Messages().toStdString();
    }
  }
}

// Two users save the same rule at once: the second waits for the first and is then
// refused with the rule's own message, one rule stays.
TEST_F(SKL_Ciselniky, ConcurrentPostingRulesOfOneKindAndGroup) {
  const int nUcet = t.Ucet(S("112001"), 2026);
  const int nSkupina = data.Skupina(S("07"), nUcet);
  const int nPohyb = data.Pohyb(S("01"), S("1"));
  const auto Uloz = [&] {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(703);
    if (!p->FReset(703))
      return false;
    p->Pole("sk_dp").SetAsInteger(nPohyb);
    p->Pole("skp_mat").SetAsInteger(nSkupina);
    p->Pole("ucet").SetAsInteger(nUcet);
    return p->FUpdate(true);
  };
  t.module.FBeginTransaction();
  ASSERT_TRUE(Uloz()) << t.Messages().toStdString();
  std::atomic<bool> bDruhy = true;
  TSecondSession druhy(t.db, [&] { bDruhy = Uloz(); });
  EXPECT_TRUE(druhy.WaitsForLock(t.owner));
  EXPECT_TRUE(t.module.FEndTransaction());
  druhy.Join();
  EXPECT_FALSE(bDruhy);
  EXPECT_TRUE(t.Messages().contains(S("Táto kombinácia druhu pohybu a skupiny materiálu už existuje !")))
      << t.Messages().toStdString();
  EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.skl_uctovanie_pohybov")).toInt(), 1);
}
