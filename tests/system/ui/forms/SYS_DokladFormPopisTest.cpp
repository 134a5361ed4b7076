#include "system/ui/forms/DokladClient.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace SYS_Layout;

namespace {

// The sample document form whose lines say in their description what must be
// filled and which columns their grid shows.
class TPopisanyDokladForm : public TSYS_DokladForm {
public:
  TPopisanyDokladForm() {
    nCislo_triedy = SampleModule::nTriedaDoklad;
    Zaznam(QStringLiteral("ksz.smp_doklad"), {QStringLiteral("datum"), QStringLiteral("suma")});
    Riadky(QStringLiteral("ksz.smp_doklad_polozka"), {QStringLiteral("mnozstvo")})
        .Stlpec(QStringLiteral("text")).Popis(QStringLiteral("Text riadku"))
        .Povinny(QStringLiteral("Text riadku je povinný údaj !"), true)
        .Stlpec(QStringLiteral("cena")).Popis(QStringLiteral("Cena")).Povinny(QStringLiteral("Cena je povinný údaj !"))
        .Zoznam(QStringLiteral("riadok"), QStringLiteral("R."), 40)
        .Zoznam(QStringLiteral("text"), {}, 200)
        .Zoznam(QStringLiteral("cena"), {}, 90)
        .Zoznam(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 80)
        .Skryty();
    TSYS_FormLayout(tsMain, Hlavicka).Row("Popis:", Edit("nazov"));
    TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
        .Row(Edit("text"))
        .Row(Calc("mnozstvo"), Calc("cena"));
    FormCreate();
  }
};

} // namespace

// The line grid shows the columns the lines' description lists, captioned by the
// fields' labels unless given, hidden as it says.
TEST(SYS_DokladFormPopis, LineGridShowsTheDescribedColumns) {
  TDokladClient t;
  TPopisanyDokladForm f;
  QStringList aStlpce;
  for (int i = 0; i < f.RDevGrid->Model().columnCount(); ++i)
    aStlpce << f.RDevGrid->Model().headerData(i, Qt::Horizontal).toString() + QLatin1Char('=') +
                   QString::number(f.RDevGrid->ColumnWidth(i)) + (f.RDevGrid->ColumnVisible(i) ? "" : " skrytý");
  EXPECT_EQ(aStlpce, (QStringList{QStringLiteral("R.=40"), QStringLiteral("Text riadku=200"), QStringLiteral("Cena=90"),
                                  QStringLiteral("Množstvo=80 skrytý")}));
}

// A line whose required fields are empty is refused with the description's
// message for the first of them, the editor of that field taking the focus in a
// shown form; blanks alone count as no text where the description says so. Nothing
// is written until the line is whole.
TEST(SYS_DokladFormPopis, LineWithoutItsRequiredFieldsIsRefused) {
  const struct {
    const char *sText, *sCena, *sSprava, *sEditor;
  } aCases[] = {
      {"", "10", "Text riadku je povinný údaj !", "text"},
      {"   ", "10", "Text riadku je povinný údaj !", "text"},
      {"A", "", "Cena je povinný údaj !", "cena"},
      {"", "", "Text riadku je povinný údaj !", "text"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.sText) + "|" + c.sCena);
    TDokladClient t;
    TPopisanyDokladForm f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad)) << t.session.Messages().toStdString();
    SetField(f.Hlavicka, "nazov", QStringLiteral("Doklad"));
    ASSERT_TRUE(f.FResetPolozka()) << t.session.Messages().toStdString();
    SetField(f.Polozka, "text", QString::fromUtf8(c.sText));
    if (*c.sCena)
      SetField(f.Polozka, "cena", QString::fromUtf8(c.sCena));
    const QString sPred = t.DokladCounts();
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_EQ(t.LastMessage(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(f.focusWidget(), f.ScrollBoxR->widget()->findChild<QWidget*>(QString::fromLatin1(c.sEditor)));
    EXPECT_EQ(t.DokladCounts(), sPred);

    SetField(f.Polozka, "text", QStringLiteral("A"));
    SetField(f.Polozka, "cena", QStringLiteral("10"));
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Lines(f.nCislo_subjektu), QStringLiteral("1:A"));
  }
}
