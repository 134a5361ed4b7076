/*
 * Checks how the dialog that computes the VAT control statement proposes a period and its working
 * papers, what its OK check refuses, and what the function then writes to the database. TDialog
 * joins the test data of TKVDPHClient with the opened function: a test enters papers and documents
 * first, then opens the dialog, which makes its proposal from what it finds. Running the function
 * goes through the overview form, which reads the dialog it holds. The working year is kept both
 * in SYS_Global and in the client, and a test that changes it has to change the two together.
 */
#include "vat/FNC_KVDPHNapocetForm.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/KVDPHClient.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Function 127 of the statements' folder, its dialog opened as the overview opens it.
struct TDialog : TKVDPHClient {
  // The body of a derived destructor runs before the base destructor, so the function is freed
  // while the client's session and the changed globals are still in place.
  ~TDialog() { FreeFunkcia(pPrehlad); }
  // Frees the function opened before, so a reference from an earlier call is invalid after the
  // next one. Reopening is also how a test gets a new proposal once it has added papers.
  TFNC_KVDPHNapocetForm& Otvor() {
    FreeFunkcia(pPrehlad);
    EXPECT_TRUE(CreateFunkcia(58, 127, pPrehlad, 60)) << s.Messages().toStdString();
    auto* p = dynamic_cast<TFNC_KVDPHNapocetForm*>(pPrehlad->frmParam.get());
    EXPECT_NE(p, nullptr);
    EXPECT_TRUE(p->FInit({}));
    return *p;
  }
  // The reference of the papers now in the dialog, such as "PDPH2", or an empty string when it
  // proposes none.
  QString Navrh(const TFNC_KVDPHNapocetForm& d) {
    return d.tblParams.FieldByName(QStringLiteral("PODKLADY_REFER")).AsString();
  }
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};

// Gives the last message alone, so earlier ones do not disturb a comparison; no message gives a
// null string, which equals an empty one in QString.
QString Sprava(const TKVDPHClient& t) {
  return t.s.prompter.aMessages.isEmpty() ? QString() : t.s.prompter.aMessages.last().sText;
}

} // namespace

// A monthly payer's dialog opens on the open month with a regular statement and the
// newest papers of that month, supplementary before corrective before regular.
TEST(FNC_KVDPHNapocetForm, AMonthlyPayerGetsTheOpenMonthAndItsNewestPapers) {
  TDialog t;
  t.Podklady(true, 5, 5, 5);                       // PDPH1
  t.Podklady(true, 5, 5, 5);                       // PDPH2
  t.Podklady(true, 6, 6, 6, QStringLiteral("D"));  // PDPH3, June
  TFNC_KVDPHNapocetForm& d = t.Otvor();
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nápočet KV DPH"));
  EXPECT_TRUE(d.rbtDPH_Mesiac->isChecked());
  // The client's parameters name '005' as the open period while its working date is 10 June, so
  // May shows that the parameters decide.
  EXPECT_EQ(d.cmbDPH_Mesiac->currentText(), QString::fromUtf8("máj"));
  EXPECT_TRUE(d.cmbDPH_Mesiac->isEnabled());
  EXPECT_FALSE(d.cmbDPH_Stvrtrok->isEnabled());
  EXPECT_FALSE(d.DBMesiace->isEnabled());
  EXPECT_EQ(d.tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).AsString(), QStringLiteral("R"));
  EXPECT_EQ(d.tblParams.FieldByName(QStringLiteral("MESIACE")).AsInteger(), 1);
  // PDPH3 is newer and supplementary, but it belongs to June; the period is matched before kind
  // and age are compared.
  EXPECT_EQ(t.Navrh(d), QStringLiteral("PDPH2"));
  EXPECT_EQ(d.FGetCisloVztahu(QStringLiteral("PODKLADY"), false), 446);
  d.show();
  EXPECT_TRUE(d.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-napocet-kv-dph.png"))));
  t.Podklady(true, 5, 5, 5, QStringLiteral("O"));  // PDPH4
  // Opening again frees the dialog behind d, which is why the checks below go through a new
  // reference.
  EXPECT_EQ(t.Navrh(t.Otvor()), QStringLiteral("PDPH4"));
  t.Podklady(true, 5, 5, 5, QStringLiteral("D"));  // PDPH5
  TFNC_KVDPHNapocetForm& e = t.Otvor();
  EXPECT_EQ(t.Navrh(e), QStringLiteral("PDPH5"));
  // Another month proposes its own papers, or none.
  e.cmbDPH_Mesiac->setCurrentIndex(5);
  // Qt does not emit the combo's activated signal for setCurrentIndex, so the handler is called by
  // hand. Indexes count from 0: 5 is June with its PDPH3, and 6 is July, which has no papers.
  e.cmbDPH_MesiacClick();
  EXPECT_EQ(t.Navrh(e), QStringLiteral("PDPH3"));
  e.cmbDPH_Mesiac->setCurrentIndex(6);
  e.cmbDPH_MesiacClick();
  EXPECT_EQ(t.Navrh(e), QString());
  // The key has to go along with the reference; a key left behind would still point to the papers
  // of June.
  EXPECT_TRUE(e.tblParams.FieldByName(QStringLiteral("PODKLADY")).IsNull());
}

// A quarterly payer's dialog opens on the open quarter with all its months; the
// proposal follows the months chosen, so that only papers of those months are offered.
TEST(FNC_KVDPHNapocetForm, AQuarterlyPayerChoosesTheMonthsOfTheQuarter) {
  TDialog t;
  // This overwrites the monthly settings made by the client's constructor and has to come before
  // Otvor, which reads them.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = 'N', danove_obdobie = '206'"));
  t.Podklady(false, 2, 4, 6); // PDPH1
  t.Podklady(false, 2, 5, 6); // PDPH2
  TFNC_KVDPHNapocetForm& d = t.Otvor();
  EXPECT_TRUE(d.rbtDPH_Stvrtrok->isChecked());
  EXPECT_EQ(d.cmbDPH_Stvrtrok->currentIndex(), 1);
  EXPECT_FALSE(d.cmbDPH_Mesiac->isEnabled());
  EXPECT_TRUE(d.DBMesiace->isEnabled());
  // PDPH2 is newer, but it covers months 5 to 6, while the dialog opens on the whole quarter,
  // months 4 to 6, as PDPH1 does.
  EXPECT_EQ(t.Navrh(d), QStringLiteral("PDPH1"));
  d.tblParams.FieldByName(QStringLiteral("MESIACE")).SetAsInteger(3);
  EXPECT_EQ(t.Navrh(d), QStringLiteral("PDPH2"));
  // The months chosen narrow the range to 5 to 6, yet the name still carries the whole quarter,
  // Q2.
  const TUCT_NapocetKVDPH::TParametre p = d.Parametre();
  EXPECT_EQ(p.Nazov(), QStringLiteral("KV DPH - rok: 2025, obdobie: Q2, druh: R"));
  EXPECT_EQ(p.MesiacOd(), 5);
  EXPECT_EQ(p.MesiacDo(), 6);
  d.tblParams.FieldByName(QStringLiteral("MESIACE")).SetAsInteger(4);
  // No papers cover the months of this choice, so the proposal is emptied and PDPH2 does not stay
  // behind.
  EXPECT_EQ(t.Navrh(d), QString());
  // Switching to months follows the month combo.
  d.rbtDPH_Mesiac->setChecked(true);
  // setChecked does not emit Qt's clicked signal, so the handler that switches the editors is
  // called directly.
  d.rbtDPH_MesiacClick();
  EXPECT_TRUE(d.cmbDPH_Mesiac->isEnabled());
  EXPECT_FALSE(d.DBMesiace->isEnabled());
}

// OK needs the papers, and papers of the statement's own period; the dialog stays
// open with what was entered.
TEST(FNC_KVDPHNapocetForm, OkRefusesMissingPapersAndPapersOfAnotherPeriod) {
  TDialog t;
  const int nMaj = t.Podklady(true, 5, 5, 5);
  const int nJun = t.Podklady(true, 6, 6, 6);
  const int nStvrtrok = t.Podklady(false, 2, 4, 6);
  // The quarter's papers span months 4 to 6 and so include May, but a monthly statement still
  // refuses them: the kind of period has to agree as well as the months.
  const struct {
    const char* sNazov;
    int nPodklady;
    const char* sSprava; // nullptr: accepted
  } aPripady[] = {
      {"none", 0, "Podklady DPH pre nápočet KV je povinný údaj !"},
      {"of June", nJun, "Podklady DPH nepatria do obdobia KV DPH !"},
      {"of the quarter", nStvrtrok, "Podklady DPH nepatria do obdobia KV DPH !"},
      {"of May", nMaj, nullptr},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TFNC_KVDPHNapocetForm& d = t.Otvor();
    // The dialog opens with the papers of May already proposed, so the case without papers has to
    // clear the field.
    if (c.nPodklady > 0)
      d.tblParams.FieldByName(QStringLiteral("PODKLADY")).SetAsInteger(c.nPodklady);
    else
      d.tblParams.FieldByName(QStringLiteral("PODKLADY")).Clear();
    t.s.prompter.aMessages.clear();
    // The error state is global and outlives a dialog, so it is reset to keep one case's refusal
    // out of the next.
    SYS_Error->Reset();
    EXPECT_EQ(d.FBeforeOK(), c.sSprava == nullptr);
    EXPECT_EQ(Sprava(t), c.sSprava ? QString::fromUtf8(c.sSprava) : QString());
  }
}

// The function, run by the overview as the menu runs it, computes the statement of
// the dialog's period by the rules of the working year: in 2024 at its rate of 20 %.
TEST(FNC_KVDPHNapocetForm, TheFunctionComputesTheStatementOfTheWorkingYear) {
  TDialog t;
  const int nP = t.Podklady(true, 5, 5, 5);
  const int n = t.Doklad("pohladavky", 30, QStringLiteral("OF1"),
                         {{QStringLiteral("partner"), t.nP1}, {QStringLiteral("por_cislo_faktury"), QStringLiteral("F1")},
                          {QStringLiteral("d_dodania"), QDate(2025, 5, 5)}, {QStringLiteral("datum_kv"), QDate(2025, 5, 5)}});
  t.Riadok("pohladavky", n, 1, {{QStringLiteral("sadzba"), t.nK23}, {QStringLiteral("kod_kv"), QStringLiteral("A1")}});
  t.Podklad(nP, n, 1, QDate(2025, 5, 5), "100", "23");
  t.Otvor();
  SYS_Error->Reset();
  SYS_Error->ResetRun();
  // FOstatne takes the period and the papers from the dialog held by pPrehlad, as Otvor left them,
  // so the proposal itself is computed.
  EXPECT_TRUE(t.pPrehlad->FOstatne()) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT s.nazov || '|' || count(l.*) FROM ksz.kv_dph_hlavicka h JOIN ksz.subjekty s "
                                  "ON s.cislo_subjektu = h.cislo_subjektu JOIN ksz.kv_dph_polozka l ON "
                                  "l.cislo_subjektu = h.cislo_subjektu GROUP BY s.nazov")),
            QStringLiteral("KV DPH - rok: 2025, obdobie: M5, druh: R|1"));

  // The program reads the global year and the client's inserts use nRok. The constructor wrote
  // parameters for its own year, so 2024 gets its own row here.
  SYS_Global->sRok = QStringLiteral("2024");
  t.nRok = 2024;
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2024, 'A', '005')"));
  const int nP2024 = t.Podklady(true, 5, 5, 5, QStringLiteral("R"), QDate(2024, 5, 31));
  const int n2024 = t.Doklad("pohladavky", 30, QStringLiteral("OF2"),
                             {{QStringLiteral("partner"), t.nP1}, {QStringLiteral("por_cislo_faktury"), QStringLiteral("F2")},
                              {QStringLiteral("d_dodania"), QDate(2024, 5, 6)}, {QStringLiteral("datum_kv"), QDate(2024, 5, 6)}});
  // The code K20 stands for 20 % up to the end of 2024 and 23 % from 2025, so the 20 expected
  // below shows that the rate of the document's time was used.
  t.Riadok("pohladavky", n2024, 1, {{QStringLiteral("sadzba"), t.nK20}, {QStringLiteral("kod_kv"), QStringLiteral("A1")}});
  t.Podklad(nP2024, n2024, 1, QDate(2024, 5, 6), "100", "20");
  // PDPH1 is also for May, but of 2025; the numbering runs on across years, so the papers of 2024
  // are PDPH2.
  EXPECT_EQ(t.Navrh(t.Otvor()), QStringLiteral("PDPH2"));
  SYS_Error->Reset();
  SYS_Error->ResetRun();
  EXPECT_TRUE(t.pPrehlad->FOstatne()) << t.s.Messages().toStdString();
  // The statement of 2025 is still in the database, hence the condition on the year.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT s.nazov || '|' || string_agg(l.sadzba::numeric(5,0)::text, ',') FROM "
                                  "ksz.kv_dph_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                                  "JOIN ksz.kv_dph_polozka l ON l.cislo_subjektu = h.cislo_subjektu WHERE h.obdobie_rok = 2024 "
                                  "GROUP BY s.nazov")),
            QStringLiteral("KV DPH - rok: 2024, obdobie: M5, druh: R|20"));
}

// In working year 2015 the dialog asks for no working papers and the function
// computes the statement of then from the VAT records.
TEST(FNC_KVDPHNapocetForm, In2015TheFunctionNeedsNoPapers) {
  TDialog t;
  SYS_Global->sRok = QStringLiteral("2015");
  t.nRok = 2015;
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2015, 'A', '003')"));
  // The client's ready codes begin in 2023 at the earliest, so a document of 2015 needs a code
  // valid then.
  const int nKod = t.Kod(QStringLiteral("Z20"), {{QDate(2011, 1, 1), QDate(), 20}});
  const int n = t.Doklad("pohladavky", 30, QStringLiteral("OF1"),
                         {{QStringLiteral("partner"), t.nP1}, {QStringLiteral("p_icdph"), QStringLiteral("SK1111111111")},
                          {QStringLiteral("por_cislo_faktury"), QStringLiteral("F1")},
                          {QStringLiteral("d_dodania"), QDate(2015, 3, 5)}, {QStringLiteral("datum_kv"), QDate(2015, 3, 5)}});
  t.Riadok("pohladavky", n, 1, {{QStringLiteral("sadzba"), nKod}, {QStringLiteral("kod_kv"), QStringLiteral("A1")}});
  t.Vloz(QStringLiteral("suma_dph"), {{QStringLiteral("cislo_subjektu"), t.Zaznam(25, QStringLiteral("EV1"))},
                                      {QStringLiteral("prv_doklad"), n}, {QStringLiteral("prv_riadok"), 1},
                                      {QStringLiteral("datum"), QDate(2015, 3, 5)}, {QStringLiteral("zaklad"), Suma("100")},
                                      {QStringLiteral("dph"), Suma("20")}, {QStringLiteral("dph_rok"), 2015},
                                      {QStringLiteral("dph_mesiac"), QStringLiteral("003")}});
  TFNC_KVDPHNapocetForm& d = t.Otvor();
  // isVisible is false for every widget of a window not yet shown, so without this call the two
  // checks for hidden fields would pass for nothing.
  d.show();
  EXPECT_FALSE(d.DBPodklady_refer->isVisible());
  EXPECT_FALSE(d.lblPodklady->isVisible());
  EXPECT_TRUE(d.cmbDPH_Mesiac->isVisible());
  EXPECT_TRUE(d.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-napocet-kv-dph-2015.png"))));
  EXPECT_EQ(d.cmbDPH_Mesiac->currentText(), QString::fromUtf8("marec"));
  SYS_Error->Reset();
  EXPECT_TRUE(d.FBeforeOK()) << t.s.Messages().toStdString();
  SYS_Error->ResetRun();
  EXPECT_TRUE(t.pPrehlad->FOstatne()) << t.s.Messages().toStdString();
  // The statement of 2015 has a fixed name without period or kind, and the casts give the amounts
  // two decimals whatever scale is stored.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', s.nazov, l.zaklad::numeric(19,2), l.dan::numeric(19,2)) FROM "
                                  "ksz.kv_dph_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                                  "JOIN ksz.kv_dph_polozka l ON l.cislo_subjektu = h.cislo_subjektu")),
            QString::fromUtf8("Kontrolný výkaz DPH|100.00|20.00"));
}
