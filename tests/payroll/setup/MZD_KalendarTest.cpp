#include "payroll/setup/FNC_MzdKalendarForm.h"
#include "payroll/setup/MZD_KalendarPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyKalendar.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// July 2026 the payroll month (1 July a Wednesday, 23 weekdays); "100" with an
// employment contract since 2024; the year's calendar not made yet.
struct TJul {
  TClientSession t;
  TMzdyZamestnanci m{t, 7};
  TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("100"));
  int nZmluva = m.Zmluva(a, 1, S("001"), QDate(2024, 1, 1));
  TJul() {
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  }
  QString Hodnota(const QString& sSql) { return t.owner.Value(sSql).toString(); }
  // Month nMesiac's days 1 to 3, working days and holidays.
  QString Mesiac(int nMesiac) {
    return Hodnota(S("SELECT concat_ws(':', d1, d2, d3, dnipr, dnisv) FROM ksz.mzd_kalendar k JOIN ksz.subjekty s "
                     "ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = 2026 AND k.mesiac = %1")
                       .arg(nMesiac));
  }
  QString Fond() {
    return Hodnota(S("SELECT concat_ws(':', trim_scale(prfodni), trim_scale(prfohod)) FROM ksz.mzd_zmluvy_polozka "
                     "WHERE cislo_objektu = %1")
                       .arg(nZmluva));
  }
  // The clerk opens the calendar from the menu and runs function 70; fOkno types
  // in its dialog. The log's last text.
  QString Spusti(const std::function<void(TFNC_MzdKalendarForm&)>& fOkno) {
    return SpustiFunkciuZMenu<TFNC_MzdKalendarForm, TMZD_KalendarPrehlad>(
        t, 920, TMZD_KalendarPrehlad::nFunkciaNastavenie, S("Nastavenie kalendára"), fOkno);
  }
};

// A button reached by Tab and pressed by its key.
void Stlac(QAbstractButton* p) {
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(TKlavesnica::Tabom(p));
  QTest::keyClick(p, Qt::Key_Space);
}

} // namespace

// The clerk marks Wednesday 1 July as a holiday and presses 2 July twice: July
// stores "S" on the 1st, 22 working days and 1 holiday, the 2nd stays a working
// day; the fund keeps its 23 days, a holiday on a weekday counting, and is
// recomputed. Weekends and the months before July cannot be pressed.
TEST(MZD_Kalendar, TheClerkMarksAHoliday) {
  TJul f;
  const QString s = f.Spusti([](TFNC_MzdKalendarForm& d) {
    EXPECT_EQ(d.windowTitle(), S("Nastavenie kalendára"));
    EXPECT_FALSE(d.Den(7, 4)->isEnabled());  // a Saturday
    EXPECT_FALSE(d.Den(6, 30)->isEnabled()); // a month closed
    EXPECT_EQ(d.Den(2, 29), nullptr);
    EXPECT_TRUE(d.Den(7, 1)->isEnabled());
    EXPECT_EQ(d.Den(7, 1)->geometry(), QRect(16 + 172 * 2 + 40, 56 + 180, 21, 21));
    EXPECT_EQ(d.Den(7, 6)->geometry(), QRect(16 + 172 * 2, 56 + 180 + 20, 21, 21));
    // Browsing: a press changes nothing.
    Stlac(d.Den(7, 3));
    EXPECT_TRUE(d.Zmeny().isEmpty());
    Stlac(d.btnOprav);
    EXPECT_FALSE(d.btnOprav->isEnabled());
    EXPECT_TRUE(d.btnUloz->isEnabled());
    Stlac(d.Den(7, 1));
    Stlac(d.Den(7, 2));
    Stlac(d.Den(7, 2));
    EXPECT_TRUE(d.Den(7, 1)->font().bold());
    EXPECT_FALSE(d.Den(7, 2)->font().bold());
    EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-kalendar-tab.png"))));
    Stlac(d.btnUloz);
  });
  EXPECT_TRUE(s.endsWith(S("Funkcia bola úspešne dokončená !"))) << s.toStdString();
  EXPECT_EQ(f.Mesiac(7), S("S:P:P:22:1"));
  EXPECT_EQ(f.Mesiac(8), S("D:D:P:21:0"));
  EXPECT_EQ(f.Fond(), S("23:184"));
  // The calendar the session holds was read again after the change.
  EXPECT_EQ(MzdyKalendar().Mesiac(7).aDni[0], u'S');

  // Opened again it shows the holiday in red; pressed again it is a working day.
  const QString s2 = f.Spusti([](TFNC_MzdKalendarForm& d) {
    EXPECT_TRUE(d.Den(7, 1)->styleSheet().contains(S("red")));
    Stlac(d.btnOprav);
    Stlac(d.Den(7, 1));
    Stlac(d.btnUloz);
  });
  EXPECT_TRUE(s2.endsWith(S("Funkcia bola úspešne dokončená !"))) << s2.toStdString();
  EXPECT_EQ(f.Mesiac(7), S("P:P:P:23:0"));
}

// "Únik" drops the marks, "Štandard" after its question too on a year that has its
// twelve months; "Skonči" stores nothing. With December closed no day can be pressed.
TEST(MZD_Kalendar, MarksDroppedAndAClosedYear) {
  TJul f;
  f.t.prompter.Expect(S("Skutočne chcete obnoviť pôvodný stav kalendára ?"), TAnswer::Yes);
  f.Spusti([](TFNC_MzdKalendarForm& d) {
    for (QPushButton* b : {d.btnUnik, d.btnStandard}) {
      Stlac(d.btnOprav);
      Stlac(d.Den(7, 1));
      EXPECT_EQ(d.Zmeny().size(), 1);
      Stlac(b);
      EXPECT_TRUE(d.Zmeny().isEmpty());
      EXPECT_TRUE(d.btnOprav->isEnabled());
    }
    Stlac(d.btnOprav);
    Stlac(d.Den(7, 1));
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(f.Mesiac(7), S("P:P:P:23:0"));
  f.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026"));
  f.Spusti([](TFNC_MzdKalendarForm& d) {
    for (int m = 1; m <= 12; ++m)
      for (int n = 1; n <= 28; ++n)
        EXPECT_FALSE(d.Den(m, n)->isEnabled()) << m << "." << n;
    Stlac(d.btnSkonci);
  });
}

// A month's record gone while the dialog was open fails the saving with the
// calendar's reason and the function's text; the day saved before it is rolled
// back with it.
TEST(MZD_Kalendar, AFailedSavingStoresNoDay) {
  TJul f;
  const QString s = f.Spusti([&f](TFNC_MzdKalendarForm& d) {
    Stlac(d.btnOprav);
    Stlac(d.Den(7, 1));
    Stlac(d.Den(8, 3));
    f.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu = (SELECT k.cislo_subjektu FROM ksz.mzd_kalendar k "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = 2026 AND k.mesiac = 8)"));
    Stlac(d.btnUloz);
  });
  EXPECT_TRUE(s.contains(S("Kalendár nie je vyplnený ! | Nastavenie kalendára nebolo úspešné !"))) << s.toStdString();
  EXPECT_EQ(f.Mesiac(7), S("P:P:P:23:0"));
}
