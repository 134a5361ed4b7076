#include "payroll/inputs/MZD_NpForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// A clerk opens the March record of an employee's contract and adds a line: saved
// without its year it is refused with the year's message and the focus on the
// year; with the year, the month and the employee type chosen by their texts and
// the sickness base typed it is stored, its flags "N", and the employee's pay
// marked as not computed. Tab and Enter give the same line.
TEST(MZD_NpForm, LineTypedIntoAStoredRecord) {
  const QString sRiadok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TClientSession t;
    TMzdyZamestnanci m{t, 3};
    const auto z = m.Zamestnanec(S("00001"));
    m.Zmluva(z, 1, S("001"), QDate(2020, 1, 1));
    m.MzdoveUdaje(z, 1, S("A"));
    const int n = m.Register(936, 2026, S("00001"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:n, :p, 1, 3)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A' WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    TMZD_NpForm f;
    ASSERT_TRUE(f.FRetrieve(n)) << t.Messages().toStdString();
    f.resize(1100, 760);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    const auto Editor = [&f](const char* sPole) {
      QWidget* p = f.findChild<QWidget*>(S(sPole));
      EXPECT_NE(p, nullptr) << sPole;
      return p;
    };

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.Messages().toStdString();
    TKlavesnica::Napis(Editor("dni"), S("31"), odchod);
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(t.Messages().contains(S("Rok rozpočítania VZ je povinný údaj !"))) << t.Messages().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Editor("rok_roz"));
    EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_np_polozka WHERE cislo_subjektu = :n"), {{S("n"), n}})
                  .toInt(),
              0);

    TKlavesnica::Napis(Editor("rok_roz"), S("2026"), odchod);
    // A list is chosen from by the first letter of its text (no Ctrl+A: a list
    // would search for its letter).
    const auto Vyber = [odchod](QWidget* p, char cPismeno) {
      p->setFocus(Qt::TabFocusReason);
      QTest::keyClick(p, cPismeno);
      QTest::keyClick(p, odchod == TKlavesnica::TOdchod::Tab ? Qt::Key_Tab : Qt::Key_Return);
      QApplication::processEvents();
    };
    Vyber(Editor("mesiac_roz"), 'f');
    Vyber(Editor("typ_zam"), 'Z');
    TKlavesnica::Napis(Editor("zakfond_nem"), S("800,5"), odchod);
    TKlavesnica::Napis(Editor("fond_nem_pod"), S("11,2"), odchod);
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-np-form.png"))));
    }
    sVysledok =
        t.owner
            .Value(S("SELECT concat_ws('|', riadok, rok_roz, mesiac_roz, typ_zam, dni, zakfond_nem::numeric(19,2), "
                     "fond_nem_pod::numeric(19,2), neprepocitat, po_skonceni, neplatne_skonceny_pv, trener) "
                     "FROM ksz.mzd_np_polozka WHERE cislo_subjektu = :n"),
                   {{S("n"), n}})
            .toString() +
        S(" | ") +
        t.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :p"),
                      {{S("p"), z.nPracovnik}})
            .toString();
  });
  EXPECT_EQ(sRiadok, S("1|2026|2|ZEC|31|800.50|11.20|N|N|N|N | N"));
}
