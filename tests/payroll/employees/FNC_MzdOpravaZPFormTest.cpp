#include "money/HlavneOkno.h"
#include "payroll/employees/FNC_MzdOpravaZPForm.h"
#include "payroll/employees/MZD_MzdoveUdajePrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/FunkciaLog.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The firm's insurers are those the test makes, in place of the delivered ones.
bool BezDodanychPoistovni(TClientSession& t) {
  t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 918"));
  return true;
}

// "100" computed from October 2025 to March 2026 and "200" in December 2025, all
// with insurer "24"; insurer "25" exists; the payroll month is March 2026.
struct TPoistovne {
  TClientSession t;
  bool bBezDodanych = BezDodanychPoistovni(t);
  TMzdyZamestnanci m{t, 3};
  TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("100")), b = m.Zamestnanec(S("200"));
  int nStara = m.Register(918, 2026, S("24")), nNova = m.Register(918, 2026, S("25"));
  TPoistovne() {
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    const std::pair<int, int> aMesiace[] = {{2025, 10}, {2025, 11}, {2025, 12}, {2026, 1}, {2026, 2}, {2026, 3}};
    for (const auto& [nRok, nMesiac] : aMesiace)
      Vypocet(a, nRok, nMesiac);
    Vypocet(b, 2025, 12);
  }
  void Vypocet(const TMzdyZamestnanci::TZamestnanec& z, int nRok, int nMesiac) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, pracovnik, mesiac, zdr_poist) VALUES (:c, :p, :m, :zp)"),
                 {{S("c"), m.Register(931, nRok, S("v"))}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}, {S("zp"), nStara}});
  }
  // Each computed month as "employee:year:month:insurer".
  QString Stav() {
    return t.owner
        .Value(S("SELECT string_agg(concat_ws(':', p.refer, s.rok, v.mesiac, z.refer), ' ' ORDER BY p.refer, s.rok, v.mesiac) "
                 "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                 "JOIN ksz.subjekty p ON p.cislo_subjektu = v.pracovnik JOIN ksz.subjekty z ON z.cislo_subjektu = v.zdr_poist"))
        .toString();
  }
  // The clerk opens the wage data and function 125, and fTypuje types into its dialog.
  QString Spusti(const std::function<void(TFNC_MzdOpravaZPForm&)>& fTypuje) {
    return SpustiFunkciuZMenu<TFNC_MzdOpravaZPForm>(
        t, 922, TMZD_MzdoveUdajePrehlad::nFunkciaOpravaZP, S("Oprava kódu ZP pre uzavreté obdobie"),
        [&](TFNC_MzdOpravaZPForm& d) {
          EXPECT_EQ(d.btnCancel->text(), S("Skonči"));
          EXPECT_EQ(d.tblParams.FieldByName(S("ROK_OD")).AsInteger(), 2026);
          // The last month closed.
          EXPECT_EQ(d.tblParams.FieldByName(S("MESIAC_DO")).AsInteger(), GetMzdyMesiac() - 1);
          // The employee of the wage-data record the overview stands on.
          EXPECT_EQ(d.tblParams.FieldByName(S("PRACOVNIK_REFER")).AsString(), S("100"));
          fTypuje(d);
        });
  }
};

void Obdobie(TFNC_MzdOpravaZPForm& d, const char* sRokOd, const char* sOd, const char* sRokDo, const char* sDo) {
  TKlavesnica::Napis(d.DBRok_od, S(sRokOd), TKlavesnica::TOdchod::Tab);
  EXPECT_TRUE(TKlavesnica::Vyber(qobject_cast<QComboBox*>(d.DBMesiac_od), S(sOd), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(d.DBRok_do, S(sRokDo), TKlavesnica::TOdchod::Tab);
  EXPECT_TRUE(TKlavesnica::Vyber(qobject_cast<QComboBox*>(d.DBMesiac_do), S(sDo), TKlavesnica::TOdchod::Tab));
}

} // namespace

// The clerk types the employee and the months: November 2025 to February 2026 of
// "100" get insurer "25", four months across the year's turn; his October and
// March and the other employee's December keep theirs.
TEST(FNC_MzdOpravaZPForm, TheClerkChangesTheInsurerOfFourMonths) {
  TPoistovne f;
  const QString s = f.Spusti([](TFNC_MzdOpravaZPForm& d) {
    TKlavesnica::Napis(d.DBPracovnik_refer, S("100"), TKlavesnica::TOdchod::Tab);
    Obdobie(d, "2025", "november", "2026", "február");
    TKlavesnica::Napis(d.DBZP_refer, S("25"), TKlavesnica::TOdchod::Tab);
    d.btnOK->setFocus();
    QTest::keyClick(d.btnOK, Qt::Key_Return);
  });
  EXPECT_TRUE(s.endsWith(S("Funkcia bola úspešne dokončená !"))) << s.toStdString();
  EXPECT_EQ(f.Stav(), S("100:2025:10:24 100:2025:11:25 100:2025:12:25 100:2026:1:25 100:2026:2:25 100:2026:3:24 "
                        "200:2025:12:24"));
}

// OK without an employee or an insurer is refused with each text and the dialog
// stays open; "Skonči" then changes nothing.
TEST(FNC_MzdOpravaZPForm, AnEmptyEmployeeOrInsurerIsRefused) {
  TPoistovne f;
  const QString sPred = f.Stav();
  QStringList aOdmietnute;
  f.Spusti([&](TFNC_MzdOpravaZPForm& d) {
    d.DBPracovnik_refer->setFocus();
    QTest::keyClick(d.DBPracovnik_refer, Qt::Key_Delete, Qt::ControlModifier);
    Obdobie(d, "2025", "november", "2026", "február");
    d.btnOK->setFocus();
    QTest::keyClick(d.btnOK, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    aOdmietnute = f.t.MessageTexts();
    d.btnCancel->setFocus();
    QTest::keyClick(d.btnCancel, Qt::Key_Space);
  });
  EXPECT_EQ(aOdmietnute, QStringList({S("Nie je vyplnený zamestnanec !"), S("Nie je vyplnená zdravotná poisťovňa !")}));
  EXPECT_EQ(f.Stav(), sPred);
}

// In January no month is closed: the months proposed are empty, and OK tells both,
// leaves the focus on the month "to" and changes nothing.
TEST(FNC_MzdOpravaZPForm, WithoutAClosedMonthTheMonthsAreRequired) {
  TPoistovne f;
  f.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '1' WHERE rok = 2026"));
  const QString sPred = f.Stav();
  QStringList aOdmietnute;
  f.Spusti([&](TFNC_MzdOpravaZPForm& d) {
    TKlavesnica::Napis(d.DBZP_refer, S("25"), TKlavesnica::TOdchod::Tab);
    d.btnOK->setFocus();
    QTest::keyClick(d.btnOK, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.DBMesiac_do->hasFocus());
    aOdmietnute = f.t.MessageTexts();
    d.btnCancel->setFocus();
    QTest::keyClick(d.btnCancel, Qt::Key_Space);
  });
  EXPECT_EQ(aOdmietnute,
            QStringList({S("Nie je vyplnené obdobie - mesiac od !"), S("Nie je vyplnené obdobie - mesiac do !")}));
  EXPECT_EQ(f.Stav(), sPred);
}
