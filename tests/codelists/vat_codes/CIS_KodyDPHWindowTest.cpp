#include "codelists/vat_codes/VatCodesClient.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QScrollArea>

namespace {

// Whether the editor bound to sName can change its value now.
bool Otvoreny(QWidget* pParent, const char* sName) {
  auto* p = dynamic_cast<TSYS_DataEditor*>(pParent->findChild<QWidget*>(QString::fromLatin1(sName)));
  return p && !p->Link().ReadOnly();
}

QString Stav(QWidget* pParent, const QStringList& aNames) {
  QStringList a;
  for (const QString& s : aNames)
    a << s + QLatin1Char('=') + (Otvoreny(pParent, s.toLatin1().constData()) ? QLatin1Char('1') : QLatin1Char('0'));
  return a.join(QLatin1Char(' '));
}

const QStringList aHlavicka{QStringLiteral("refer"), QStringLiteral("strana"), QStringLiteral("preddef"),
                            QStringLiteral("preddef_tuz"), QStringLiteral("DBnadr_sadzba_refer")};
const QStringList aRiadok{QStringLiteral("platnost_od"), QStringLiteral("platnost_do"), QStringLiteral("sadzba"),
                          QStringLiteral("DBucet_refer"), QStringLiteral("popis"), QStringLiteral("vykaz"),
                          QStringLiteral("vykaz_opr")};

} // namespace

// Which editors are open: a loaded system code opens only the line's account; a
// loaded user code also its code and its line's dates, rate and name; a new code
// and a new line open everything.
TEST(CIS_KodyDPHWindow, EditorsOpenByKindOfCodeAndMode) {
  TVatCodesClient t;
  TKodyDPHForm f;
  QWidget* pRiadok = f.ScrollBoxR->widget();
  ASSERT_TRUE(f.FRetrieve(t.Kod(QStringLiteral("101"))));
  EXPECT_EQ(Stav(f.tsMain, aHlavicka), QStringLiteral("refer=0 strana=0 preddef=0 preddef_tuz=0 DBnadr_sadzba_refer=0"));
  EXPECT_EQ(Stav(pRiadok, aRiadok),
            QStringLiteral("platnost_od=0 platnost_do=0 sadzba=0 DBucet_refer=1 popis=0 vykaz=0 vykaz_opr=0"));

  ASSERT_TRUE(NovyKod(f, QStringLiteral("U7")));
  EXPECT_EQ(Stav(f.tsMain, aHlavicka), QStringLiteral("refer=1 strana=1 preddef=1 preddef_tuz=1 DBnadr_sadzba_refer=1"));
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  EXPECT_EQ(Stav(f.tsMain, aHlavicka), QStringLiteral("refer=1 strana=0 preddef=0 preddef_tuz=0 DBnadr_sadzba_refer=0"));
  ASSERT_TRUE(NovyRiadok(f, {2025, 1, 1}, {}, 0, 0));
  EXPECT_EQ(Stav(pRiadok, aRiadok),
            QStringLiteral("platnost_od=1 platnost_do=1 sadzba=1 DBucet_refer=1 popis=1 vykaz=1 vykaz_opr=1"));
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  EXPECT_EQ(Stav(pRiadok, aRiadok),
            QStringLiteral("platnost_od=1 platnost_do=1 sadzba=1 DBucet_refer=1 popis=1 vykaz=0 vykaz_opr=0"));
}

// The shown form of the basic output code: its dated lines in the grid (its three
// rates cut by the forms of the VAT return), the rate shown with its percent sign.
TEST(CIS_KodyDPHWindow, ScreenshotOfASystemCodeWithItsLines) {
  TVatCodesClient t;
  TKodyDPHForm f;
  ASSERT_TRUE(f.FRetrieve(t.Kod(QStringLiteral("101"))));
  f.resize(820, 560);
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.RDevGrid->RowCount(), 7);
  QStringList aSadzby;
  for (f.Polozka.First(); !f.Polozka.Eof(); f.Polozka.Next())
    aSadzby << f.Polozka.FieldByName(QStringLiteral("sadzba")).DisplayText();
  EXPECT_EQ(aSadzby.join(QLatin1Char(',')), QStringLiteral("19 %,19 %,20 %,20 %,20 %,23 %,23 %"));
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(QStringLiteral("/tmp/kody_dph_form.png")));
  ASSERT_TRUE(f.close());
}
