/*
 * Checks the texts the dashboard shows for a client: money figures, payroll, VAT period,
 * accounting month, firm and working date. Record and Employee write rows straight into the client
 * database, TDashboard supplies a client with fixed periods and a fixed working date, and a test
 * then calls a refresh such as StavKlienta or ResetDanObd before it reads the labels. Some inputs
 * come from the database and others from SYS_Global, so a test has to set both before the refresh.
 * The dashboard object exists only while no folder window is open, which the last tests rely on.
 */
#include "support/OverviewWindow.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_InfoForm.h"
#include "system/shell/SYS_PrehladForm.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// A record of the register in year nRok with its row in sTable.
void Record(TSYS_Connection& c, const QString& sTable, const QString& sColumns, const QString& sValues, int nRok = 2026) {
  // One statement creates the ksz.subjekty row and passes its generated number on to the row in
  // sTable. sValues is spliced in as SQL text, so callers write their own quotes and may pass
  // NULL. nRok sets only the record's year; dates inside sValues are independent of it, which lets
  // a test store a 2027 date in a 2026 record.
  c.ExecScript(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                              "VALUES (9001, %1, localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu) "
                              "INSERT INTO %2 (cislo_subjektu, %3) SELECT cislo_subjektu, %4 FROM s")
                   .arg(nRok)
                   .arg(sTable, sColumns, sValues));
}

// An employee with a main contract from dZacPpv and wage data of that contract.
void Employee(TSYS_Connection& c, const QString& sMzVyp, const QString& sZacPpv, const QString& sPocitat) {
  // Three ksz.subjekty rows are made, for the employee, the contract and the wage data; the last
  // two point at the employee through pracovnik and share contract number 1. The numbers travel
  // through RETURNING because the parts of one WITH statement cannot see each other's rows in the
  // tables. PostgreSQL also runs the inserts that nothing selects from, such as z and zp.
  c.ExecScript(QStringLiteral(
                   "WITH e AS (INSERT INTO ksz.subjekty (zlozka, rok, vytvoril, zmenil) VALUES (9001, 2026, 0, 0) "
                   "  RETURNING cislo_subjektu), "
                   "z AS (INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, mz_vyp) SELECT cislo_subjektu, '%1' FROM e), "
                   "zs AS (INSERT INTO ksz.subjekty (zlozka, rok, vytvoril, zmenil) VALUES (9001, 2026, 0, 0) "
                   "  RETURNING cislo_subjektu), "
                   "zh AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) "
                   "  SELECT zs.cislo_subjektu, e.cislo_subjektu FROM zs, e RETURNING cislo_subjektu), "
                   "zp AS (INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv) "
                   "  SELECT cislo_subjektu, 1, 1, 'A', DATE '%2' FROM zh), "
                   "ms AS (INSERT INTO ksz.subjekty (zlozka, rok, vytvoril, zmenil) VALUES (9001, 2026, 0, 0) "
                   "  RETURNING cislo_subjektu), "
                   "mh AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik) "
                   "  SELECT ms.cislo_subjektu, e.cislo_subjektu FROM ms, e RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu) "
                   "SELECT cislo_subjektu, 1, 1, '%3' FROM mh")
                   .arg(sMzVyp, sZacPpv, sPocitat));
}

// The sample client with double-entry books and payroll, its firm for 2026, and
// the working date 15 June 2026.
class TDashboard : public TOverviewWindow {
public:
  // sModules is a quoted SQL list that goes into IN (...), so a test chooses which modules are
  // switched on by naming their parameters.
  explicit TDashboard(const QString& sModules = QStringLiteral("'pu_installed', 'mzdy_installed'"))
      : TOverviewWindow(1) {
    owner.ExecScript(
        QStringLiteral("UPDATE ksz.global_param SET param_value = '1' WHERE param_name IN (%1);"
                       "UPDATE ksz.lokal_param SET mesacny_platca = 'A', danove_obdobie = '106', uctovny_mesiac = '5', "
                       "  mzdy_mesiac = '5' WHERE rok = 2026;"
                       "INSERT INTO ksz.firma (rok, firma_nazov, ulica, cislo, psc, obec, ico, dic, icdph) VALUES "
                       "  (2026, 'Alfa a.s.', 'Hlavná', '12', '81101', 'Bratislava', '12345678', '2020123456', '')")
            .arg(sModules));
    // The base class has already built the form, so the client has to be read again for the
    // parameters and the firm written above to show.
    form->ResetKlient();
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    prompter.aMessages.clear();
  }
  // Reads the pointer anew on each call, because it is null while a folder window is open and a
  // different dashboard may follow.
  TSYS_InfoForm* Info() const { return form->SYS_InfoForm; }
};

} // namespace

// Payables and receivables: unpaid invoices up to the year end without advance
// invoices, plus the undrawn advances; overdue means due strictly before the
// working date. Bank and cash: opening balances dated up to the working date and
// the movements of the registers up to the working year.
TEST(SYS_InfoForm, MoneyFiguresSumTheClientsRecords) {
  TDashboard t;
  const QString sInv = QStringLiteral("typ, d_vyhotovenia, d_splatnosti, neuhr_suma");
  // The payables come to 1000.50 + 234 = 1234.50 from these rows. The second is due on the working
  // date itself and so is not overdue, the 'Z' row is left out, NULL adds nothing, and the last is
  // left out for its 2027 issue date although its record belongs to 2026.
  Record(t.owner, QStringLiteral("ksz.zavazky_hlavicka"), sInv, QStringLiteral("'F', '2026-03-01', '2026-04-01', 1000.50"));
  Record(t.owner, QStringLiteral("ksz.zavazky_hlavicka"), sInv, QStringLiteral("'F', '2026-05-01', '2026-06-15', 234"));
  Record(t.owner, QStringLiteral("ksz.zavazky_hlavicka"), sInv, QStringLiteral("'Z', '2026-03-01', '2026-04-01', 999"));
  Record(t.owner, QStringLiteral("ksz.zavazky_hlavicka"), sInv, QStringLiteral("'I', '2026-03-01', '2026-04-01', NULL"));
  Record(t.owner, QStringLiteral("ksz.zavazky_hlavicka"), sInv, QStringLiteral("'F', '2027-01-05', '2026-01-01', 5000"));
  Record(t.owner, QStringLiteral("ksz.pohladavky_hlavicka"), sInv,
         QStringLiteral("'F', '2026-01-10', '2026-02-10', 12345.67"));
  Record(t.owner, QStringLiteral("ksz.pohladavky_hlavicka"), sInv, QStringLiteral("'I', '2026-06-01', '2026-07-01', 10"));
  const QString sZal = QStringLiteral("typ, d_vystav, suma, suma_cerp");
  // The 'I' advances add their undrawn part to the payables: 300 - 100 = 200, 50 with NULL read as
  // nothing drawn, and 80 - 80 = 0, which makes 1484.50. The overdue part is 1000.50 + 200,
  // without the advance issued in July. The 'U' advance adds its 70 to the receivables, both to
  // the total and to the overdue part.
  Record(t.owner, QStringLiteral("ksz.zalohy"), sZal, QStringLiteral("'I', '2026-02-01', 300, 100"));
  Record(t.owner, QStringLiteral("ksz.zalohy"), sZal, QStringLiteral("'I', '2026-07-01', 50, NULL"));
  Record(t.owner, QStringLiteral("ksz.zalohy"), sZal, QStringLiteral("'I', '2026-02-01', 80, 80"));
  Record(t.owner, QStringLiteral("ksz.zalohy"), sZal, QStringLiteral("'U', '2026-01-10', 70, 0"));
  const QString sUcet = QStringLiteral("preddef, datum, poc_stav_tm");
  // Bank: 1000 + 300 - 100 = 1200; the account dated 1 July and the 2027 statement stay out.
  Record(t.owner, QStringLiteral("ksz.bankove_ucty"), sUcet, QStringLiteral("'A', '2026-01-01', 1000"));
  Record(t.owner, QStringLiteral("ksz.bankove_ucty"), sUcet, QStringLiteral("'N', '2026-07-01', 500"));
  Record(t.owner, QStringLiteral("ksz.bankove_vypisy_hlavicka"), QStringLiteral("prijem, vydaj"), QStringLiteral("300, 100"));
  Record(t.owner, QStringLiteral("ksz.bankove_vypisy_hlavicka"), QStringLiteral("prijem, vydaj"), QStringLiteral("1000, 0"),
         2027);
  Record(t.owner, QStringLiteral("ksz.pokladne"), sUcet, QStringLiteral("'A', '2026-01-01', 100"));
  // 'P' documents add and 'V' documents subtract: 100 + 50 - 20.25 = 129.75, without the 900 from
  // 2027.
  Record(t.owner, QStringLiteral("ksz.pokladnicne_doklady_hlavicka"), QStringLiteral("typ, suma_dokl"), QStringLiteral("'P', 50"));
  Record(t.owner, QStringLiteral("ksz.pokladnicne_doklady_hlavicka"), QStringLiteral("typ, suma_dokl"), QStringLiteral("'V', 20.25"));
  Record(t.owner, QStringLiteral("ksz.pokladnicne_doklady_hlavicka"), QStringLiteral("typ, suma_dokl"), QStringLiteral("'P', 900"),
         2027);

  t.Info()->StavKlienta();
  EXPECT_EQ(t.Info()->lblZavazky->text(), QStringLiteral("Stav záväzkov je 1 484,50 EUR, z toho po splatnosti 1 200,50 EUR."));
  EXPECT_EQ(t.Info()->lblPohladavky->text(),
            QStringLiteral("Stav pohľadávok je 12 425,67 EUR, z toho po splatnosti 12 415,67 EUR."));
  EXPECT_EQ(t.Info()->lblBanka->text(), QStringLiteral("Stav bankových účtov je 1 200,00 EUR."));
  EXPECT_EQ(t.Info()->lblPokladna->text(), QStringLiteral("Stav hotovosti je 129,75 EUR."));
  // isHidden reports whether the label itself was hidden, so it works here although the test never
  // shows the window; isVisible would also depend on the parents.
  for (QLabel* l : {t.Info()->lblZavazky, t.Info()->lblPohladavky, t.Info()->lblBanka, t.Info()->lblPokladna})
    EXPECT_FALSE(l->isHidden()) << l->text().toStdString();
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();
}

// The warning counts the employees whose pay must be computed: a main contract that
// began by the working year, wage data to compute, the flag "N". A closed payroll
// month shows no warning.
TEST(SYS_InfoForm, EmployeesWithoutComputedPayInTheRightPlural) {
  TDashboard t;
  // Each of these three fails exactly one condition of the count, and the first case, which
  // expects no warning, proves that none of them is counted.
  Employee(t.owner, QStringLiteral("A"), QStringLiteral("2020-01-01"), QStringLiteral("A")); // computed
  Employee(t.owner, QStringLiteral("N"), QStringLiteral("2027-02-01"), QStringLiteral("A")); // starts later
  Employee(t.owner, QStringLiteral("N"), QStringLiteral("2020-01-01"), QStringLiteral("N")); // not computed here
  struct TCase {
    int nCount;
    const char* sMzdyMesiac;
    const char* sText;
  };
  // Slovak has separate forms for one, for two to four and for five or more, so 4 and 5 test the
  // boundary between the last two. Employees are only ever added, so nCount must not fall from one
  // row to the next. The last row keeps the five employees and changes just the month.
  const TCase aCases[] = {
      {0, "5", ""},
      {1, "5", "Upozornenie: 1 zamestnanec nemá vypočítanú výplatu !"},
      {4, "5", "Upozornenie: 4 zamestnanci nemajú vypočítanú výplatu !"},
      {5, "5", "Upozornenie: 5 zamestnancov nemá vypočítanú výplatu !"},
      {5, "13", ""},
  };
  int nSeeded = 0;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nCount);
    for (; nSeeded < c.nCount; ++nSeeded)
      Employee(t.owner, QStringLiteral("N"), QStringLiteral("2026-03-01"), QStringLiteral("A"));
    t.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = :m WHERE rok = 2026"),
                 {{QStringLiteral("m"), QString::fromLatin1(c.sMzdyMesiac)}});
    t.Info()->StavKlienta();
    EXPECT_EQ(t.Info()->lblMzdyVypocet->text(), QString::fromUtf8(c.sText));
  }
  // Relies on the last case having left mzdy_mesiac at '13'.
  EXPECT_EQ(t.Info()->lblMzdyObdobie->text(), QStringLiteral("Posledný mesiac miezd je uzavretý."));
  t.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '6' WHERE rok = 2026"));
  t.Info()->StavKlienta();
  EXPECT_EQ(t.Info()->lblMzdyObdobie->text(), QStringLiteral("Aktuálne obdobie miezd: jún 2026"));
  // The five employees still wait for their pay at this point, so the empty warning below comes
  // from the closed payroll alone.
  t.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET mzdy = 'A' WHERE rok = 2026"));
  t.Info()->StavKlienta();
  EXPECT_EQ(t.Info()->lblMzdyObdobie->text(), QStringLiteral("Aktuálne obdobie miezd je uzavreté."));
  EXPECT_EQ(t.Info()->lblMzdyVypocet->text(), QString()) << "a closed payroll period needs no computing";
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << "the count stays silent";
}

// The VAT period and accounting-month texts for the states of the year.
TEST(SYS_InfoForm, PeriodTexts) {
  TDashboard t;
  struct TCase {
    const char *sMesacny, *sObdobie, *sUzavrety, *sFaktury, *sUctMes;
    bool bJU;
    const char *sDanObdobie, *sUctovnyMesiac;
  };
  // Month and quarter payers read the same period column differently: '106' with 'A' is June,
  // '206' with 'N' is the second quarter. '013' and '500' expect the first month and the first
  // quarter of 2027, the year after the working one. With the year closed, sFaktury decides which
  // label says so: 'A' puts it in the VAT text and reports that invoices may be entered, 'N'
  // leaves the VAT text as usual and puts it in the month text.
  const TCase aCases[] = {
      {"A", "106", "N", "N", "5", false, "Daňové obdobie: jún 2026", "Účtovný mesiac: máj 2026"},
      {"A", "013", "N", "N", "0", false, "Daňové obdobie: január 2027", "Účtovný mesiac: podľa evidenčného dátumu"},
      {"N", "500", "N", "N", "12", false, "Daňové obdobie: 1. štvrťrok 2027", "Účtovný mesiac: december 2026"},
      {"N", "206", "N", "N", "5", true, "Daňové obdobie: 2. štvrťrok 2026", ""},
      {"A", "112", "A", "A", "5", false, "Rok je uzavretý (daňové obdobie: december 2026)", "Nahrávanie faktúr je povolené."},
      {"A", "112", "A", "N", "5", false, "Daňové obdobie: december 2026", "Rok je uzavretý."},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sDanObdobie);
    t.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = :m, danove_obdobie = :o WHERE rok = 2026"),
                 {{QStringLiteral("m"), QString::fromLatin1(c.sMesacny)}, {QStringLiteral("o"), QString::fromLatin1(c.sObdobie)}});
    t.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = :u, faktury = :f WHERE rok = 2026"),
                 {{QStringLiteral("u"), QString::fromLatin1(c.sUzavrety)}, {QStringLiteral("f"), QString::fromLatin1(c.sFaktury)}});
    // The accounting month and the kind of books are set in SYS_Global rather than in the
    // database, and must be in place before ResetDanObd builds the texts.
    SYS_Global->sUctMes = QString::fromLatin1(c.sUctMes);
    SYS_Global->SetJU(c.bJU);
    SYS_Global->SetPU(!c.bJU);
    t.Info()->ResetDanObd();
    EXPECT_EQ(t.Info()->lblDanObdobie->text(), QString::fromUtf8(c.sDanObdobie));
    EXPECT_EQ(t.Info()->lblUctovnyMesiac->text(), QString::fromUtf8(c.sUctovnyMesiac));
    // Centred above the bottom edge.
    const QLabel* l = t.Info()->lblDanObdobie;
    EXPECT_EQ(l->y(), t.Info()->height() - 120);
    // Halving in whole numbers can lose a pixel: a label 101 wide at x 349 on a dashboard 800 wide
    // gives 349 + 50 = 399 against 400.
    EXPECT_LE(std::abs(l->x() + l->width() / 2 - t.Info()->width() / 2), 1);
  }
}

// A client that keeps payroll only: no VAT period or month texts, no money labels.
TEST(SYS_InfoForm, PayrollOnlyClientShowsNoBooks) {
  TDashboard t(QStringLiteral("'mzdy_installed'"));
  // Confirms the precondition first, since empty labels would prove little if double-entry books
  // were on. The texts below were filled by the ResetKlient call in the constructor.
  ASSERT_TRUE(SYS_Global->IsMZ());
  ASSERT_FALSE(SYS_Global->IsPU());
  EXPECT_EQ(t.Info()->lblDanObdobie->text(), QString());
  EXPECT_EQ(t.Info()->lblUctovnyMesiac->text(), QString());
  for (QLabel* l : {t.Info()->lblZavazky, t.Info()->lblPohladavky, t.Info()->lblBanka, t.Info()->lblPokladna})
    EXPECT_TRUE(l->isHidden());
  EXPECT_FALSE(t.Info()->lblMzdyObdobie->isHidden());
  EXPECT_EQ(t.Info()->lblMzdyObdobie->text(), QStringLiteral("Aktuálne obdobie miezd: máj 2026"));
}

// The firm of the working year; an empty identification number leaves its line empty.
TEST(SYS_InfoForm, FirmAndWorkingDate) {
  TDashboard t;
  TSYS_InfoForm* p = t.Info();
  p->UpdateInfo();
  EXPECT_EQ(p->lblKlient->text(), QStringLiteral("Alfa a.s."));
  EXPECT_EQ(p->lblAdresa->text(), QStringLiteral("Hlavná 12"));
  EXPECT_EQ(p->lblAdresa2->text(), QStringLiteral("811 01  Bratislava"));
  EXPECT_EQ(p->lblICO->text(), QStringLiteral("IČO: 12345678"));
  EXPECT_EQ(p->lblDIC->text(), QStringLiteral("DIČ: 2020123456"));
  EXPECT_EQ(p->lblICDPH->text(), QString());
  SYS_Global->SetCurDate(QDate(2026, 3, 3));
  // The date is shown in a panel of the main window, not on the dashboard, though the dashboard
  // writes it.
  p->ResetDatum();
  EXPECT_EQ(t.form->pnlDatum->text(), QStringLiteral("3. marec 2026"));

  // A year without a firm row shows no firm.
  t.owner.Exec(QStringLiteral("DELETE FROM ksz.firma"));
  p->ResetKlient();
  EXPECT_EQ(p->lblKlient->text(), QString());
  EXPECT_EQ(p->lblICO->text(), QString());
}

// Without a client: no texts, no date, no shortcut menu.
TEST(SYS_InfoForm, NoClientShowsNothing) {
  TDashboard t;
  t.form->show();
  // Entry 0 of the list stands for no client, as the check of sKlient confirms. The dashboard is
  // fetched only after the switch, so p points at the one now in use.
  t.form->cmbKlient->setCurrentIndex(0);
  emit t.form->cmbKlient->activated(0);
  ASSERT_TRUE(SYS_Global->sKlient.isEmpty());
  TSYS_InfoForm* p = t.Info();
  ASSERT_NE(p, nullptr);
  for (QLabel* l : {p->lblKlient, p->lblAdresa, p->lblICO, p->lblZavazky, p->lblMzdyObdobie, p->lblDanObdobie,
                    p->lblUctovnyMesiac})
    EXPECT_EQ(l->text(), QString());
  EXPECT_EQ(t.form->pnlDatum->text(), QString());
  EXPECT_TRUE(p->Odkazy().isEmpty());
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(500, 300), p->mapToGlobal(QPoint(500, 300)));
  QApplication::sendEvent(p, &e);
  EXPECT_FALSE(p->mnuLink->isVisible());
}

namespace {
// Sends a release without a press, so it reaches labels that act when the button is let go. The
// event goes straight to the widget, and the pending events are then run so that a folder window
// is open before the caller counts windows.
void Click(QWidget* w) {
  const QPointF pos(w->rect().center());
  QMouseEvent e(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  QApplication::processEvents();
}
} // namespace

// The bank figure opens the statements of the first default bank account, the cash
// figure the documents of the first default cash desk; a link is underlined while
// the mouse is over it.
TEST(SYS_InfoForm, MoneyFiguresOpenTheirFolders) {
  TDashboard t;
  const QString sUcet = QStringLiteral("preddef, zlozka_bv, datum, poc_stav_tm");
  // The order of these rows matters: the first is not a default account and the third is a later
  // default one, both with folder 9001, so opening 9003 shows that the middle row was chosen.
  Record(t.owner, QStringLiteral("ksz.bankove_ucty"), sUcet, QStringLiteral("'N', 9001, '2026-01-01', 0"));
  Record(t.owner, QStringLiteral("ksz.bankove_ucty"), sUcet, QStringLiteral("'A', 9003, '2026-01-01', 0"));
  Record(t.owner, QStringLiteral("ksz.bankove_ucty"), sUcet, QStringLiteral("'A', 9001, '2026-01-01', 0"));
  t.form->show();
  QLabel* l = t.Info()->lblBanka;
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(l, &enter);
  EXPECT_TRUE(l->font().underline());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(l, &leave);
  EXPECT_FALSE(l->font().underline());
  EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);

  Click(t.Info()->lblPokladna);
  EXPECT_TRUE(t.Windows().isEmpty()) << "no cash desk, nothing opens";
  Click(l);
  ASSERT_EQ(t.Windows().size(), 1);
  EXPECT_EQ(t.Window()->nZlozka, 9003);
  // Closing the folder brings a new dashboard, so l must not be used from here on; the next click
  // asks Info() for the label again.
  t.Windows()[0]->close();
  QApplication::processEvents();

  // Nothing refreshes the dashboard after this insert, so the click itself has to look up the cash
  // desk.
  Record(t.owner, QStringLiteral("ksz.pokladne"), QStringLiteral("preddef, zlozka_pk"), QStringLiteral("'A', 9001"));
  Click(t.Info()->lblPokladna);
  ASSERT_EQ(t.Windows().size(), 1);
  EXPECT_EQ(t.Window()->nZlozka, 9001);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();
}

// The notices of the rest of the system refresh the dashboard while it is shown
// and are let go while a folder window is open.
TEST(SYS_InfoForm, NoticesReachTheDashboard) {
  TDashboard t;
  ASSERT_EQ(SYS_Global->pMainNotify, t.form.get());
  Record(t.owner, QStringLiteral("ksz.pokladne"), QStringLiteral("datum, poc_stav_tm"), QStringLiteral("'2026-01-01', 75"));
  SYS_Global->pMainNotify->StavKlienta();
  EXPECT_EQ(t.Info()->lblPokladna->text(), QStringLiteral("Stav hotovosti je 75,00 EUR."));
  t.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '107' WHERE rok = 2026"));
  SYS_Global->pMainNotify->ResetDanObd();
  EXPECT_EQ(t.Info()->lblDanObdobie->text(), QStringLiteral("Daňové obdobie: júl 2026"));
  SYS_Global->SetCurDate(QDate(2026, 11, 30));
  SYS_Global->pMainNotify->ResetDatum();
  EXPECT_EQ(t.form->pnlDatum->text(), QStringLiteral("30. november 2026"));

  t.form->show();
  t.Open(9001);
  ASSERT_EQ(t.form->SYS_InfoForm, nullptr);
  // The working date really changes, yet the panel must keep 30 November, since no dashboard is
  // there to pass the notice on. None of the three calls may fail or report anything in that
  // state.
  SYS_Global->SetCurDate(QDate(2026, 12, 1));
  SYS_Global->pMainNotify->ResetDatum();
  SYS_Global->pMainNotify->ResetDanObd();
  SYS_Global->pMainNotify->StavKlienta();
  EXPECT_EQ(t.form->pnlDatum->text(), QStringLiteral("30. november 2026"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();
}
