#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
// What a saved wage type says when it cleared a computed pay.
const QString sZrusene = QString::fromUtf8("Zmena druhu mzdy ruší vypočítané mzdy, výpočet miezd je potrebné spustiť znova !");

class MZD_DruhMzdy : public ::testing::Test {
protected:
  MZD_DruhMzdy() {
    // Two employees whose pay of the month is computed.
    t.AsOwner(S("WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) "
                "VALUES (902, '000001', 'Kováč Peter', now(), now()), (902, '000002', 'Horná Eva', now(), now()) "
                "RETURNING cislo_subjektu) "
                "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, mz_vyp) SELECT cislo_subjektu, 'A' FROM s"));
  }
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  int Zaznam(int nZlozka, const QString& sRefer) {
    return Owner(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND refer = :r"),
                 {{S("z"), nZlozka}, {S("r"), sRefer}})
        .toInt();
  }
  // The employees whose pay is to be computed again.
  int Nevypocitani() { return Owner(S("SELECT count(*) FROM ksz.mzd_zakladne_udaje WHERE mz_vyp = 'N'")).toInt(); }
  void Vypocitaj() { t.AsOwner(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'")); }
  // A user's bank-deduction type.
  int VlastnyTypZrazky() {
    return t.NovyZaznam(928, 928, {{S("refer"), S("101")}, {S("nazov"), S("Splátka")}, {S("oznac"), S("R")}});
  }
  // A new wage type of class nTrieda saved by code through its form; its number, 0
  // when refused (the first message then in sSprava).
  int Uloz(int nTrieda, const QString& sRefer, int nTypZraz = 0, QString* pSprava = nullptr) {
    t.prompter.aMessages.clear();
    QList<std::pair<QString, QVariant>> a{{S("refer"), sRefer}, {S("nazov"), S("Druh %1").arg(sRefer)},
                                          {S("typ_sadzba"), nTrieda == 908 ? S("M") : S("1")}};
    if (nTypZraz > 0)
      a << std::pair{S("typ_zraz"), QVariant(nTypZraz)};
    const int n = t.NovyZaznam(nTrieda, nTrieda, a);
    if (pSprava)
      *pSprava = t.MessageTexts().value(0);
    return n;
  }
  // A new wage type of class nTrieda in its shown form, the code and the name typed
  // and the rate kind chosen with nDole presses of the down key, each left by odchod.
  std::unique_ptr<TSYS_SubjektForm> Zacni(int nTrieda, const QString& sRefer, const QString& sNazov, int nDole,
                                          TKlavesnica::TOdchod odchod) {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(nTrieda, p));
    EXPECT_TRUE(p->FReset(nTrieda));
    p->resize(720, 560);
    EXPECT_TRUE(TKlavesnica::Zobraz(*p));
    TKlavesnica::Napis(p->DBRefer, sRefer, odchod);
    TKlavesnica::Napis(p->DBNazov, sNazov, odchod);
    auto* pSadzba = p->tsMain->findChild<QComboBox*>(S("typ_sadzba"));
    pSadzba->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < nDole; ++i)
      QTest::keyClick(pSadzba, Qt::Key_Down);
    QTest::keyClick(pSadzba, odchod == TKlavesnica::TOdchod::Tab ? Qt::Key_Tab : Qt::Key_Return);
    return p;
  }
  TClientSession t;
};

} // namespace

// Each open list takes the codes of its range and no other; a code that is no
// number is outside every range. Nothing refused is written; what is saved gets
// the list's kind and says that it cleared the computed pay.
TEST_F(MZD_DruhMzdy, CodesKeepToTheirListsRange) {
  const QString sPriame = S("Druh mzdy pre priame príjmy musí byť v rozsahu <100;199> !");
  const QString sNahrady = S("Druh mzdy pre náhrady musí byť v rozsahu <200;299> !");
  const QString sZrazky = S("Druh mzdy pre zrážky musí byť v rozsahu <400;499> !");
  struct TPripad {
    int nTrieda;
    const char* sRefer;
    QString sSprava; // empty: saved
    const char* sTyp;
  };
  const TPripad aPripady[] = {
      {905, "150", {}, "P"}, {905, "100", {}, "P"}, {905, "199", {}, "P"},   {905, "99", sPriame, ""},
      {905, "200", sPriame, ""}, {905, "250", sPriame, ""}, {905, "1a0", sPriame, ""}, {906, "150", sNahrady, ""},
      {906, "200", {}, "N"}, {906, "298", {}, "N"}, {906, "300", sNahrady, ""},   {908, "399", sZrazky, ""},
      {908, "410", {}, "Z"}, {908, "500", sZrazky, ""}, {908, "4x0", sZrazky, ""},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(std::to_string(k.nTrieda) + " " + k.sRefer);
    Vypocitaj();
    QString sSprava;
    const int n = Uloz(k.nTrieda, S(k.sRefer), 0, &sSprava);
    EXPECT_EQ(sSprava, k.sSprava.isEmpty() ? sZrusene : k.sSprava);
    EXPECT_EQ(n > 0, k.sSprava.isEmpty());
    EXPECT_EQ(Owner(S("SELECT string_agg(d.typ || d.ochrana, ',') FROM ksz.subjekty s JOIN ksz.mzd_druh_mzdy d "
                      "USING (cislo_subjektu) WHERE s.zlozka = :z AND s.refer = :r"),
                    {{S("z"), k.nTrieda}, {S("r"), S(k.sRefer)}})
                  .toString(),
              *k.sTyp ? S(k.sTyp) + S("N") : QString());
  }
}

// A deduction's code agrees with its bank deduction: 480 to 489 with a system
// (protected) bank-deduction type only, a user's bank-deduction type with 403 to 479.
TEST_F(MZD_DruhMzdy, DeductionCodesFollowTheirBankDeduction) {
  const int nVlastny = VlastnyTypZrazky();
  ASSERT_GT(nVlastny, 0) << t.Messages().toStdString();
  // 481 to 486 have the six system types; a new system type takes 487.
  const int nSystemovy = t.NovyZaznam(928, 928, {{S("refer"), S("102")}, {S("nazov"), S("Iná")}, {S("oznac"), S("T")}});
  ASSERT_GT(nSystemovy, 0);
  t.AsOwner(S("UPDATE ksz.mzd_typ_zrazky SET ochrana = 'A' WHERE cislo_subjektu = %1").arg(nSystemovy));
  const QString sUzivatelske = S("Povolený druh mzdy pre užívateľské bankové zrážky je od 403 do 479 !");
  const QString sSystemove = S("Povolený druh mzdy pre systémové bankové zrážky je od 480 do 489 !");
  const QString sInterval = S("Pre interval od 480 do 489 je možné nahrávať len systémové bankové zrážky !");
  struct TPripad {
    const char* sRefer;
    int nTyp;
    QString sSprava;
  };
  const TPripad aPripady[] = {
      {"485", 0, sInterval},           {"481", nVlastny, sUzivatelske}, {"402", nVlastny, sUzivatelske},
      {"480", nVlastny, sUzivatelske}, {"470", nSystemovy, sSystemove}, {"403", nVlastny, {}},
      {"487", nSystemovy, {}},         {"420", 0, {}},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sRefer);
    Vypocitaj();
    QString sSprava;
    const int n = Uloz(908, S(k.sRefer), k.nTyp, &sSprava);
    EXPECT_EQ(sSprava, k.sSprava.isEmpty() ? sZrusene : k.sSprava);
    EXPECT_EQ(n > 0, k.sSprava.isEmpty());
    if (n > 0 && k.nTyp == nVlastny) {
      ASSERT_TRUE(DeleteSubjekt(n)) << t.Messages().toStdString();
    }
  }
  EXPECT_EQ(Zaznam(908, S("479")), 0);
  EXPECT_GT(Uloz(908, S("479"), nVlastny), 0) << t.Messages().toStdString();
}

// A bank-deduction type has one wage type: a second one is rolled back naming the
// type's code, the first stays.
TEST_F(MZD_DruhMzdy, OneWageTypePerBankDeductionType) {
  const int nVlastny = VlastnyTypZrazky();
  ASSERT_GT(Uloz(908, S("410"), nVlastny), 0) << t.Messages().toStdString();
  QString sSprava;
  EXPECT_EQ(Uloz(908, S("411"), nVlastny, &sSprava), 0);
  EXPECT_EQ(sSprava, S("Druh mzdy s bankovou zrážkou typu \"101\" už existuje !")) << t.Messages().toStdString();
  EXPECT_EQ(Owner(S("SELECT string_agg(s.refer, ',') FROM ksz.mzd_druh_mzdy d JOIN ksz.subjekty s USING (cislo_subjektu) "
                    "WHERE d.typ_zraz = :t"),
                  {{S("t"), nVlastny}})
                .toString(),
            S("410"));
}

// A protected wage type of any list is not deleted; an own one is.
TEST_F(MZD_DruhMzdy, ProtectedWageTypesAreNotDeleted) {
  for (const auto& [nZlozka, sRefer] : {std::pair{905, "170"}, {906, "250"}, {907, "301"}, {908, "481"}}) {
    SCOPED_TRACE(sRefer);
    t.prompter.aMessages.clear();
    const int n = Zaznam(nZlozka, S(sRefer));
    ASSERT_GT(n, 0);
    EXPECT_FALSE(DeleteSubjekt(n));
    EXPECT_EQ(t.MessageTexts().value(0), S("Záznam č. %1 je systémový, vymazanie nie je povolené !").arg(S(sRefer)));
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.mzd_druh_mzdy WHERE cislo_subjektu = :c"), {{S("c"), n}}).toInt(), 1);
  }
  const int nVlastny = Uloz(905, S("120"));
  ASSERT_GT(nVlastny, 0);
  EXPECT_TRUE(DeleteSubjekt(nVlastny)) << t.Messages().toStdString();
}

// Every save of a wage type that passes its checks, also of a system wage type and
// also one that then fails, has every employee's pay computed again; a refused code
// changes nothing.
TEST_F(MZD_DruhMzdy, SavingAWageTypeHasEveryPayComputedAgain) {
  ASSERT_EQ(Nevypocitani(), 0);
  EXPECT_EQ(Uloz(905, S("250")), 0);
  EXPECT_EQ(Nevypocitani(), 0);
  EXPECT_GT(Uloz(905, S("130")), 0);
  EXPECT_EQ(Nevypocitani(), 2);

  Vypocitaj();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(907, p));
  ASSERT_TRUE(p->FRetrieve(Zaznam(907, S("303"))));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(S("nazov")).SetAsString(S("Preddavok na daň z príjmov"));
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(Nevypocitani(), 2);

  Vypocitaj();
  const int nVlastny = VlastnyTypZrazky();
  ASSERT_GT(Uloz(908, S("410"), nVlastny), 0);
  Vypocitaj();
  EXPECT_EQ(Uloz(908, S("411"), nVlastny), 0);
  EXPECT_EQ(Nevypocitani(), 2);
}

// A save tells the clerk that it cleared a computed pay, and is silent when no
// employee's pay was computed; each time every pay is to be computed again.
TEST_F(MZD_DruhMzdy, SaveSaysWhenItClearsAComputedPay) {
  struct TPripad {
    const char* sRefer;
    const char* sVypocitane; // the employees whose pay is computed before the save
    QString sSprava;
  };
  const TPripad aPripady[] = {{"121", "000001,000002", sZrusene}, {"122", "000002", sZrusene}, {"123", "", {}}};
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sRefer);
    t.AsOwner(S("UPDATE ksz.mzd_zakladne_udaje u SET mz_vyp = CASE WHEN s.refer = ANY (string_to_array('%1', ',')) "
                "THEN 'A' ELSE 'N' END FROM ksz.subjekty s WHERE s.cislo_subjektu = u.cislo_subjektu")
                  .arg(S(k.sVypocitane)));
    EXPECT_EQ(Nevypocitani(), 2 - (*k.sVypocitane ? S(k.sVypocitane).count(QLatin1Char(',')) + 1 : 0));
    EXPECT_GT(Uloz(905, S(k.sRefer)), 0);
    EXPECT_EQ(t.Messages(), k.sSprava);
    EXPECT_EQ(Nevypocitani(), 2);
  }
}

// A direct wage typed as a user types it, each field left by Tab or by Enter: codes
// 250 and 1a0 are refused with the range of direct wages and the focus back on the
// code; typed again as 150, it is saved with the flags ticked.
TEST_F(MZD_DruhMzdy, DirectWageTypedAsAUser) {
  const QString sUlozene = TKlavesnica::RovnakoTabAjEnter([this](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    // The rate from the monthly wage, third of the kinds offered.
    const std::unique_ptr<TSYS_SubjektForm> p = Zacni(905, S("250"), S("Prémia"), 3, odchod);
    EXPECT_EQ(p->Hlavicka.FieldByName(S("typ_sadzba")).AsString(), S("2"));
    TKlavesnica::Napis(p->tsMain->findChild<QWidget*>(S("perc")), S("12,5"), odchod);
    for (const char* sPriznak : {"fzd", "fne", "dza"}) {
      QWidget* pPriznak = p->tsMain->findChild<QWidget*>(S(sPriznak));
      pPriznak->setFocus(Qt::TabFocusReason);
      QTest::keyClick(pPriznak, Qt::Key_Space);
    }
    for (const char* sKod : {"250", "1a0"}) {
      SCOPED_TRACE(sKod);
      TKlavesnica::Napis(p->DBRefer, S(sKod), odchod);
      t.prompter.aMessages.clear();
      TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
      EXPECT_EQ(t.MessageTexts().value(0), S("Druh mzdy pre priame príjmy musí byť v rozsahu <100;199> !"));
      EXPECT_EQ(QApplication::focusWidget(), p->DBRefer);
      EXPECT_EQ(Zaznam(905, S(sKod)), 0);
    }
    TKlavesnica::Napis(p->DBRefer, S("150"), odchod);
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-priama-mzda.png"))));
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    sVysledok = Owner(S("SELECT concat_ws('|', s.nazov, d.typ_sadzba, d.perc::numeric(19,2), d.fzd, d.fne, d.fdo, d.dza, "
                        "d.hod, d.typ, d.ochrana) FROM ksz.subjekty s JOIN ksz.mzd_druh_mzdy d USING (cislo_subjektu) "
                        "WHERE s.zlozka = 905 AND s.refer = '150'"))
                    .toString();
    p->hide();
    t.AsOwner(S("DELETE FROM ksz.subjekty WHERE zlozka = 905 AND refer = '150'"));
  });
  EXPECT_EQ(sUlozene, S("Prémia|2|12.50|A|A|N|A|N|P|N"));
}

// The deduction form keeps a protected deduction's code and bank-deduction type
// out of reach, and the account of the taxes' and contributions' deductions; the
// system form captions its account by the side it is booked on and makes none anew.
TEST_F(MZD_DruhMzdy, FormsKeepWhatTheComputationBooks) {
  struct TPripad {
    int nZlozka;
    const char* sRefer;
    bool bKod, bTyp, bUcet; // editable
  };
  for (const TPripad& k : {TPripad{908, "481", false, false, true}, TPripad{908, "491", false, false, false}}) {
    SCOPED_TRACE(k.sRefer);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(k.nZlozka, p));
    ASSERT_TRUE(p->FRetrieve(Zaznam(k.nZlozka, S(k.sRefer))));
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    EXPECT_EQ(!p->DBRefer->isReadOnly(), k.bKod);
    EXPECT_EQ(!p->findChild<TSYS_ButtonEdit*>(S("DBtyp_zraz_refer"))->isReadOnly(), k.bTyp);
    EXPECT_EQ(!p->findChild<TSYS_ButtonEdit*>(S("DBucet_refer"))->isReadOnly(), k.bUcet);
    p->hide();
  }
  const int nVlastny = VlastnyTypZrazky();
  const int nZrazka = Uloz(908, S("430"), nVlastny);
  ASSERT_GT(nZrazka, 0);
  std::unique_ptr<TSYS_SubjektForm> pZrazka;
  ASSERT_TRUE(CreateTriedaForm(908, pZrazka));
  ASSERT_TRUE(pZrazka->FRetrieve(nZrazka));
  ASSERT_TRUE(TKlavesnica::Zobraz(*pZrazka));
  EXPECT_FALSE(pZrazka->DBRefer->isReadOnly());
  EXPECT_FALSE(pZrazka->findChild<TSYS_ButtonEdit*>(S("DBtyp_zraz_refer"))->isReadOnly());
  pZrazka->hide();

  for (const auto& [sRefer, sStitok] : {std::pair{"301", "Účet MD:"}, {"302", "Účet MD:"}, {"303", "Účet DAL:"}}) {
    SCOPED_TRACE(sRefer);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(907, p));
    ASSERT_TRUE(p->FRetrieve(Zaznam(907, S(sRefer))));
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    EXPECT_EQ(TSYS_FormLayout::Stitok(p->findChild<TSYS_ButtonEdit*>(S("DBucet_refer")))->text(), S(sStitok));
    EXPECT_TRUE(p->DBRefer->isReadOnly());
    EXPECT_TRUE(p->DBNazov->isReadOnly());
    EXPECT_FALSE(p->mniNovy->isEnabled());
    EXPECT_FALSE(p->mniKopia->isEnabled());
    p->hide();
  }
  const std::unique_ptr<TSYS_PrehladGridForm> pSystem = CreatePrehladTriedy(907);
  EXPECT_FALSE(pSystem->mniNovy->isEnabled());
}

// A deduction typed as a user types it: 481 with the user's bank-deduction type
// typed by its code is refused with the range of user bank deductions, nothing
// written; typed again as 440 it is saved with that type.
TEST_F(MZD_DruhMzdy, DeductionWithAUserBankDeductionTypedAsAUser) {
  const int nVlastny = VlastnyTypZrazky();
  ASSERT_GT(nVlastny, 0) << t.Messages().toStdString();
  const QString sUlozene = TKlavesnica::RovnakoTabAjEnter([&](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    const std::unique_ptr<TSYS_SubjektForm> p = Zacni(908, S("481"), S("Splátka nájmu"), 1, odchod);
    EXPECT_EQ(p->Hlavicka.FieldByName(S("typ_sadzba")).AsString(), S("M"));
    TKlavesnica::Napis(p->findChild<QWidget*>(S("DBtyp_zraz_refer")), S("101"), odchod);
    EXPECT_EQ(p->Hlavicka.FieldByName(S("typ_zraz")).AsInteger(), nVlastny);
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(t.MessageTexts().value(0), S("Povolený druh mzdy pre užívateľské bankové zrážky je od 403 do 479 !"));
    EXPECT_EQ(QApplication::focusWidget(), p->DBRefer);
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.mzd_druh_mzdy WHERE typ_zraz = :t"), {{S("t"), nVlastny}}).toInt(), 0);
    TKlavesnica::Napis(p->DBRefer, S("440"), odchod);
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-zrazka.png"))));
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    sVysledok = Owner(S("SELECT concat_ws('|', s.refer, s.nazov, d.typ_sadzba, t.refer, d.typ, d.ochrana, d.zraz_dan) "
                        "FROM ksz.mzd_druh_mzdy d JOIN ksz.subjekty s USING (cislo_subjektu) "
                        "JOIN ksz.subjekty t ON t.cislo_subjektu = d.typ_zraz WHERE d.typ_zraz = :t"),
                      {{S("t"), nVlastny}})
                    .toString();
    p->hide();
    t.AsOwner(S("DELETE FROM ksz.subjekty WHERE zlozka = 908 AND refer = '440'"));
  });
  EXPECT_EQ(sUlozene, S("440|Splátka nájmu|M|101|Z|N|N"));
}

// In the compensations' folder window the clerk clicks the protected 250 and the
// window's "Vymaž", answers yes: a system wage type is refused, and 250 stays.
TEST_F(MZD_DruhMzdy, DeletingAProtectedTypeInItsFolderWindow) {
  THlavneOkno okno(t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(906);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  ASSERT_TRUE(p->Hlavicka.Locate(S("refer"), S("250")));
  QTreeView& v = p->DevGrid->View();
  const QRect r = v.visualRect(p->DevGrid->Model().IndexOfDataSetRow(p->Hlavicka.RecNo() - 1, 1));
  ASSERT_TRUE(r.isValid());
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, r.center());
  QToolButton* pVymaz = nullptr;
  for (QToolButton* b : v.window()->findChildren<QToolButton*>())
    if (b->defaultAction() && b->defaultAction()->objectName() == S("btnChildDelete"))
      pVymaz = b;
  ASSERT_NE(pVymaz, nullptr);
  t.prompter.aMessages.clear();
  t.prompter.Expect(S("Skutočne chcete vymazať označené záznamy ?"), TAnswer::Yes);
  QTest::mouseClick(pVymaz, Qt::LeftButton);
  EXPECT_TRUE(t.Messages().contains(S("Záznam č. 250 je systémový, vymazanie nie je povolené !")))
      << t.Messages().toStdString();
  EXPECT_GT(Zaznam(906, S("250")), 0);
}
