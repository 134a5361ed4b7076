#include "system/ui/forms/FormTabsClient.h"
#include "support/ModalWindow.h"
#include "system/ui/forms/SYS_UpresnitForm.h"
#include "system/ui/forms/SYS_VyberZloziekForm.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace {

// The offered tabs, a chosen one written "-caption".
QStringList Offered(const TSYS_VyberZloziekForm& form) {
  QStringList a;
  for (int i = 0; i < form.ListBoxFrom->count(); ++i) {
    const QListWidgetItem* p = form.ListBoxFrom->item(i);
    a << (TSYS_VyberZloziekForm::IsMarked(p) ? QStringLiteral("-") : QString()) + p->text();
  }
  return a;
}

QStringList Chosen(const TSYS_VyberZloziekForm& form) {
  QStringList a;
  for (int i = 0; i < form.ListBoxTo->count(); ++i)
    a << form.ListBoxTo->item(i)->text();
  return a;
}

void Select(QListWidget* pList, const QString& sText) {
  const QList<QListWidgetItem*> a = pList->findItems(sText, Qt::MatchExactly);
  ASSERT_FALSE(a.isEmpty()) << sText.toStdString();
  pList->setCurrentItem(a.first());
}

} // namespace

// The folder's relations give the offered tabs (never those of a per-year card);
// the chosen ones are marked; a folder that no relation points at offers none.
TEST(SYS_VyberZloziekForm, InitListOffersTheFoldersRelationsAndMarksTheChosen) {
  TFormTabsClient c;
  c.ChooseTabs({9202});
  TSYS_VyberZloziekForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Výber zložiek"));
  EXPECT_EQ(form.size(), QSize(591, 360));
  EXPECT_FALSE(form.btnHore->isVisibleTo(&form));
  ASSERT_TRUE(form.InitList(SampleModule::nZlozka));
  EXPECT_EQ(Offered(form), (QStringList{QStringLiteral("Doklady partnera"), QStringLiteral("-Doklady v položkách"),
                                        QStringLiteral("Chybný vzťah"), QStringLiteral("Bez prehľadu")}));
  EXPECT_EQ(Chosen(form), QStringList{QStringLiteral("Doklady v položkách")});
  EXPECT_EQ(form.ListBoxFrom->currentRow(), 0);
  EXPECT_NE(form.ListBoxFrom->item(1)->foreground().color(), form.ListBoxFrom->item(0)->foreground().color());

  EXPECT_FALSE(form.InitList(TFormTabsClient::nZlozkaDokladov));
  EXPECT_EQ(form.ListBoxFrom->count(), 0);
  EXPECT_EQ(c.Messages(), QStringList());
}

// Adding marks the offered tab and moves on; a chosen tab is not added twice;
// removing unmarks it; saving replaces the folder's rows by the chosen ones.
TEST(SYS_VyberZloziekForm, ChoosingAndSavingTheTabs) {
  TFormTabsClient c;
  c.ChooseTabs({9204});
  TSYS_VyberZloziekForm form;
  ASSERT_TRUE(form.InitList(SampleModule::nZlozka));
  form.btnFrom->click(); // "Doklady partnera", the first one
  EXPECT_EQ(form.ListBoxFrom->currentRow(), 1);
  Select(form.ListBoxFrom, QStringLiteral("Doklady partnera"));
  form.btnFrom->click();
  EXPECT_EQ(Chosen(form), (QStringList{QStringLiteral("Chybný vzťah"), QStringLiteral("Doklady partnera")}));
  Select(form.ListBoxFrom, QStringLiteral("Bez prehľadu")); // the last one: the selection stays
  form.btnFrom->click();
  EXPECT_EQ(form.ListBoxFrom->currentRow(), 3);
  Select(form.ListBoxTo, QStringLiteral("Chybný vzťah"));
  form.btnTo->click();
  EXPECT_EQ(Offered(form), (QStringList{QStringLiteral("-Doklady partnera"), QStringLiteral("Doklady v položkách"),
                                        QStringLiteral("Chybný vzťah"), QStringLiteral("-Bez prehľadu")}));
  form.btnUloz->click();
  EXPECT_EQ(form.result(), int(QDialog::Accepted));
  EXPECT_EQ(c.ChosenTabs(), (QList<int>{9201, 9205}));

  // An empty choice removes every tab of the folder.
  ASSERT_TRUE(form.InitList(SampleModule::nZlozka));
  while (form.ListBoxTo->count() > 0) {
    form.ListBoxTo->setCurrentRow(0);
    form.btnTo->click();
  }
  form.btnUloz->click();
  EXPECT_EQ(c.ChosenTabs(), QList<int>());
  EXPECT_EQ(c.Messages(), QStringList());
}

// Two relations of the folder sharing a caption: both offered, both marked when
// chosen, and the save stores the first one once.
TEST(SYS_VyberZloziekForm, SharedCaptionGivesOneRowForTheFirstRelation) {
  TFormTabsClient c;
  c.session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, nazov_right, typ) "
      "VALUES (9207, 9101, 'ksz.smp_doklad.partner', 'Doklady partnera', 'S');"
      "INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (9207, 9001)"));
  TSYS_VyberZloziekForm form;
  ASSERT_TRUE(form.InitList(SampleModule::nZlozka));
  ASSERT_EQ(form.ListBoxFrom->findItems(QStringLiteral("Doklady partnera"), Qt::MatchExactly).size(), 2);
  form.ListBoxFrom->setCurrentRow(0);
  form.btnFrom->click();
  form.ListBoxFrom->setCurrentRow(form.ListBoxFrom->count() - 1);
  form.btnFrom->click();
  EXPECT_EQ(Chosen(form), (QStringList{QStringLiteral("Doklady partnera"), QStringLiteral("Doklady partnera")}));
  form.btnUloz->click();
  EXPECT_EQ(c.ChosenTabs(), QList<int>{9201});
  ASSERT_TRUE(form.InitList(SampleModule::nZlozka));
  EXPECT_EQ(Offered(form).filter(QStringLiteral("-Doklady partnera")).size(), 2);
  EXPECT_EQ(c.Messages(), QStringList());
}

// A read-only session may look but stores nothing.
TEST(SYS_VyberZloziekForm, ReadOnlySessionStoresNothing) {
  TFormTabsClient c;
  c.ChooseTabs({9201});
  TSYS_VyberZloziekForm form;
  ASSERT_TRUE(form.InitList(SampleModule::nZlozka));
  Select(form.ListBoxFrom, QStringLiteral("Bez prehľadu"));
  form.btnFrom->click();
  {
    TReadOnly readOnly;
    form.btnUloz->click();
  }
  EXPECT_EQ(c.ChosenTabs(), QList<int>{9201});
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Nemáte právo na zmenu záložiek !"));
}

// The form's "Nastavenie záložiek" shows the dialog for its folder and builds its
// tabs again from what was stored; a failure of the dialog is told.
TEST(SYS_VyberZloziekForm, RecordFormsTabChoiceRebuildsItsTabs) {
  TFormTabsClient c;
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  ASSERT_EQ(form.MainTabSet->count(), 1);
  ASSERT_TRUE(form.mniZalozky->isEnabled());
  bool bShown = false;
  OnModalWindow([&](QWidget* pModal) {
    auto* p = qobject_cast<TSYS_VyberZloziekForm*>(pModal);
    bShown = p != nullptr;
    if (!p) {
      pModal->close();
      return;
    }
    EXPECT_EQ(p->nTarget, SampleModule::nZlozka);
    Select(p->ListBoxFrom, QStringLiteral("Doklady v položkách"));
    p->btnFrom->click();
    p->btnUloz->click();
  });
  form.mniZalozky->trigger();
  EXPECT_TRUE(bShown);
  ASSERT_EQ(form.MainTabSet->count(), 2);
  EXPECT_EQ(form.MainTabSet->tabText(1), QStringLiteral("Doklady v položkách"));
  EXPECT_EQ(c.Messages(), QStringList());

  c.session.owner.Exec(QStringLiteral("REVOKE SELECT ON ksz.vztahy_zlozky FROM app"));
  form.mniZalozky->trigger();
  ASSERT_EQ(c.Messages().size(), 1);
  EXPECT_TRUE(c.LastMessage().startsWith(QStringLiteral("Chyba pri načítaní záložiek !\r\rChybové hlásenie:\r")));
  form.hide();
}

// The refine dialog answers which button was pressed; closed without one, the
// right button's period holds.
TEST(SYS_UpresnitForm, ChoiceOfThePeriod) {
  const struct {
    const char* sName;
    std::function<void(TSYS_UpresnitForm&)> fAction;
    bool bDod;
  } aCases[] = {
      {"left", [](TSYS_UpresnitForm& f) { f.btnDod->click(); }, true},
      {"right", [](TSYS_UpresnitForm& f) { f.btnEvid->click(); }, false},
      {"closed", [](TSYS_UpresnitForm& f) { f.close(); }, false},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sName);
    TSYS_UpresnitForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Upresniť dátum"));
    EXPECT_EQ(form.size(), QSize(269, 129));
    form.btnDod->setText(QStringLiteral("Marec 2026"));
    form.btnEvid->setText(QStringLiteral("Apríl 2026"));
    bool bClosed = false;
    OnModalWindow([&](QWidget* pModal) {
      bClosed = pModal == &form;
      EXPECT_LT(form.btnDod->x(), form.btnEvid->x());
      t.fAction(form);
    });
    form.exec();
    EXPECT_TRUE(bClosed);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.bDod, t.bDod);
  }
}
