#include "support/SampleModule.h"
#include "support/SampleParamForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/FunctionFixture.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "support/ModalWindow.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString sUspech = QStringLiteral("Funkcia bola úspešne dokončená !");
const QString sChyby = QStringLiteral("Funkcia bola ukončená s chybami !");

QString Otazka(const QString& sNazov) {
  return QStringLiteral("Skutočne chcete spustiť funkciu \"") + sNazov + QStringLiteral("\" pre označené záznamy ?");
}

// Replaces the text of an editor as the user does: select all, type.
void Retype(QLineEdit* p, const QString& s) {
  p->selectAll();
  for (QChar c : s) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(p, &press);
  }
}

QAction* MenuAction(QMenu* pMenu, const QString& sText) {
  for (QAction* a : pMenu->actions())
    if (a->text() == sText)
      return a;
  return nullptr;
}

} // namespace

// The bare dialog only asks; the caption's ampersands never reach the question. Yes
// runs the handler for exactly the marked records, No runs and shows nothing.
TEST(FunkciaRun, BareDialogAsksAndRunsForTheMarkedRecords) {
  struct TCase {
    const char* sCaption;
    TAnswer nAnswer;
  };
  const TCase aCases[] = {
      {"Prepočet kreditu", TAnswer::Yes},
      {"&Prepočet kreditu", TAnswer::Yes},
      {"Prepočet &kreditu", TAnswer::No},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sCaption);
    TFunctionFixture t;
    t.Select({QStringLiteral("P00002"), QStringLiteral("P00005")});
    const QMap<QString, Currency> before = t.Kredity();
    t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), c.nAnswer);
    t.prehlad->mniFunkciaClick(SampleModule::nFunkcia, QString::fromUtf8(c.sCaption));
    EXPECT_EQ(t.Questions(), QStringList{Otazka(QStringLiteral("Prepočet kreditu"))});

    const bool bRan = c.nAnswer == TAnswer::Yes;
    const QList<int> aMarked{t.Cislo(QStringLiteral("P00002")), t.Cislo(QStringLiteral("P00005"))};
    EXPECT_EQ(t.Beh(), bRan ? aMarked : QList<int>());
    const QMap<QString, Currency> after = t.Kredity();
    for (const QString& sRefer : before.keys()) {
      const bool bMarked = sRefer == QLatin1String("P00002") || sRefer == QLatin1String("P00005");
      EXPECT_EQ(after[sRefer], before[sRefer] + Currency(bRan && bMarked ? 100 : 0)) << sRefer.toStdString();
    }
    EXPECT_EQ(t.Messages(), bRan ? QStringList{sUspech} : QStringList());
    if (bRan) {
      EXPECT_EQ(t.session.prompter.aMessages[0].kind, TMsgKind::Info);
    }
    EXPECT_TRUE(t.aLogs.isEmpty());
  }
}

// The overview's own menu item passes its caption and number.
TEST(FunkciaRun, MenuItemOfTheOverviewRunsItsFunction) {
  TFunctionFixture t;
  QAction* a = MenuAction(t.prehlad->mniFunkcie, QStringLiteral("Prepočet kreditu"));
  ASSERT_NE(a, nullptr);
  t.Select({QStringLiteral("P00003")});
  t.session.prompter.Expect(QStringLiteral("Prepočet kreditu"), TAnswer::Yes);
  a->trigger();
  EXPECT_EQ(t.Questions(), QStringList{Otazka(QStringLiteral("Prepočet kreditu"))});
  EXPECT_EQ(t.Beh(), QList<int>{t.Cislo(QStringLiteral("P00003"))});
  EXPECT_EQ(t.Messages(), QStringList{sUspech});
  // The shown list was read again after the run.
  TSYS_DataSet& h = t.prehlad->Hlavicka;
  ASSERT_TRUE(h.Locate(QStringLiteral("refer"), QStringLiteral("P00003")));
  EXPECT_EQ(h.FieldByName(QStringLiteral("kredit")).AsCurrency(), t.Kredity()[QStringLiteral("P00003")]);
}

// A selected group row is handed on as 0 at its place in the selection; a run with
// nothing selected gets no records at all.
TEST(FunkciaRun, GroupRowsAreZeroEntriesAndNoSelectionNoRecords) {
  TFunctionFixture t;
  TSYS_Grid& g = *t.prehlad->DevGrid;
  g.SetGroupIndex(g.FindColumn(QStringLiteral("obec")), 0);
  g.SelectAll();
  const QList<int> aMarked = g.MarkedRecords();
  ASSERT_EQ(aMarked.count(0), 5); // one group row per town
  t.session.prompter.Expect(QStringLiteral("Prepočet kreditu"), TAnswer::Yes);
  t.prehlad->mniFunkciaClick(SampleModule::nFunkcia, QStringLiteral("Prepočet kreditu"));
  EXPECT_EQ(t.Beh(), aMarked);
  EXPECT_EQ(t.Messages(), QStringList{sUspech});

  // The handler that got nothing to write says so: its log, no success text.
  TFunctionFixture u;
  u.prehlad->DevGrid->ClearSelection();
  u.session.prompter.Expect(QStringLiteral("Prepočet kreditu"), TAnswer::Yes);
  u.prehlad->mniFunkciaClick(SampleModule::nFunkcia, QStringLiteral("Prepočet kreditu"));
  EXPECT_TRUE(u.Beh().isEmpty());
  EXPECT_EQ(u.Messages(), QStringList());
  ASSERT_EQ(u.aLogs.size(), 1);
  EXPECT_EQ(u.aLogs[0], QStringList{QStringLiteral("Upozornenie|Nie je označený žiadny partner, kredit sa nezmenil !")});
}

// The end of a run is judged only by what the function reported since its log
// started: an earlier failure does not spoil a good run, and a failure of one
// record stays a failure of the run although later records begin new
// transactions. Warnings alone end well and show the log after the message.
TEST(FunkciaRun, EndMessageAndLogFollowWhatTheRunReported) {
  struct TCase {
    const char* sName;
    bool bEarlierFailure;
    int nFunkcia;
    QStringList aRefers;
    QString sEnd;
    QStringList aLog; // empty: no log shown
  };
  const TCase aCases[] = {
      {"good run after an unrelated failure", true, SampleModule::nFunkcia, {"P00001"}, sUspech, {}},
      {"failing record before good ones",
       false,
       SampleModule::nFunkciaUzavierka,
       {"P00003", "P00004", "P00005"},
       sChyby,
       {"Chyba|Chyba pri uzávierke partnera !  Chybové hlásenie: Partner P00003 je rozúčtovaný !"}},
      {"failure after an unrelated one",
       true,
       SampleModule::nFunkciaUzavierka,
       {"P00004", "P00006"},
       sChyby,
       {"Chyba|Chyba pri uzávierke partnera !  Chybové hlásenie: Partner P00006 je rozúčtovaný !"}},
      {"warnings only",
       false,
       SampleModule::nFunkciaUpozornenie,
       {"P00001", "P00002"},
       sUspech,
       {"Upozornenie|Partner P00001 nemá e-mailovú adresu !", "Upozornenie|Partner P00002 nemá e-mailovú adresu !"}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    TFunctionFixture t;
    if (c.bEarlierFailure)
      SYS_Error->SetFail(QStringLiteral("Chyba pri uložení záznamu !"));
    t.session.prompter.aMessages.clear();
    t.Select(c.aRefers);
    t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
    t.prehlad->mniFunkciaClick(c.nFunkcia, QStringLiteral("Funkcia"));
    EXPECT_EQ(t.Messages(), QStringList{c.sEnd});
    if (c.aLog.isEmpty()) {
      EXPECT_TRUE(t.aLogs.isEmpty());
    } else {
      ASSERT_EQ(t.aLogs.size(), 1);
      EXPECT_EQ(t.aLogs[0], c.aLog);
      EXPECT_EQ(t.aMessagesAtLog[0], 1); // after the end message
    }
  }
}

// Each closed partner rolled back alone: the refused one keeps its state and its
// note, the others are closed.
TEST(FunkciaRun, RefusedRecordRollsBackAloneInAFailedRun) {
  TFunctionFixture t;
  ASSERT_EQ(t.Stav(QStringLiteral("P00003")), QStringLiteral("R"));
  t.Select({QStringLiteral("P00002"), QStringLiteral("P00003"), QStringLiteral("P00004")});
  t.session.prompter.Expect(QStringLiteral("Uzávierka"), TAnswer::Yes);
  t.prehlad->mniFunkciaClick(SampleModule::nFunkciaUzavierka, QStringLiteral("Uzávierka partnerov"));
  EXPECT_EQ(t.Messages(), QStringList{sChyby});
  EXPECT_EQ(t.Stav(QStringLiteral("P00002")), QStringLiteral("U"));
  EXPECT_EQ(t.Stav(QStringLiteral("P00003")), QStringLiteral("R"));
  EXPECT_EQ(t.Stav(QStringLiteral("P00004")), QStringLiteral("U"));
  EXPECT_EQ(t.Beh(), (QList<int>{t.Cislo(QStringLiteral("P00002")), t.Cislo(QStringLiteral("P00004"))}));
}

// An exception of the handler is a failure of the run, in its log.
TEST(FunkciaRun, ThrowingHandlerIsReportedInTheLog) {
  TFunctionFixture t;
  t.Select({QStringLiteral("P00001")});
  t.session.prompter.Expect(QStringLiteral("Import kreditov"), TAnswer::Yes);
  t.prehlad->mniFunkciaClick(SampleModule::nFunkciaVynimka, QStringLiteral("Import kreditov"));
  EXPECT_EQ(t.Messages(), QStringList{sChyby});
  ASSERT_EQ(t.aLogs.size(), 1);
  EXPECT_EQ(t.aLogs[0], QStringList{QStringLiteral(
                            "Chyba|Chyba pri vykonaní funkcie !  Chybové hlásenie: Súbor kredity.csv sa nenašiel !")});
}

// A shared handler, registered by its function's number from code that does not
// know the overview's class, runs where the overview has no handler of its own for
// the number and gets the overview running the function with the marked records;
// the overview's own handler keeps its number.
TEST(FunkciaRun, SharedHandlerRunsWhereTheOverviewHasNone) {
  constexpr int nSpolocna = 9011;
  static QList<QList<int>> aBehy; // per call of the shared handler: its function, then its records
  static const bool bRegistrovane = [] {
    const auto fZapis = [](TSYS_PrehladGridForm& p) { aBehy << (QList<int>{p.nFunkcia} + p.aSubjekty); };
    return TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(nSpolocna, fZapis) &&
           TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(SampleModule::nFunkcia, fZapis);
  }();
  ASSERT_TRUE(bRegistrovane);
  struct TCase {
    const char* sName;
    int nFunkcia;
    bool bSpolocna; // the shared handler runs, not the overview's own
  };
  const TCase aCases[] = {
      {"no handler of the overview's own", nSpolocna, true},
      {"the overview's own handler", SampleModule::nFunkcia, false},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    TFunctionFixture t;
    t.session.AsOwner(QStringLiteral("INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno) "
                                     "VALUES (9011, 9001, 'Spoločná funkcia', 'TFNC_ParamForm')"));
    aBehy.clear();
    t.Select({QStringLiteral("P00002"), QStringLiteral("P00004")});
    t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
    t.prehlad->mniFunkciaClick(c.nFunkcia, QStringLiteral("Funkcia"));
    const QList<int> aMarked{t.Cislo(QStringLiteral("P00002")), t.Cislo(QStringLiteral("P00004"))};
    EXPECT_EQ(aBehy, c.bSpolocna ? QList<QList<int>>{QList<int>{c.nFunkcia} + aMarked} : QList<QList<int>>());
    EXPECT_EQ(t.Beh(), c.bSpolocna ? QList<int>() : aMarked);
    EXPECT_EQ(t.Messages(), QStringList{sUspech});
  }
}

// A function of the catalogue that neither the overview nor any shared handler
// does is refused as a failure, never ended as a success.
TEST(FunkciaRun, FunctionWithoutAHandlerFails) {
  TFunctionFixture t;
  t.session.AsOwner(QStringLiteral("INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno) "
                                   "VALUES (9012, 9001, 'Budúca funkcia', 'TFNC_ParamForm')"));
  t.Select({QStringLiteral("P00002")});
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
  t.prehlad->mniFunkciaClick(9012, QStringLiteral("Budúca funkcia"));
  EXPECT_TRUE(t.Beh().isEmpty());
  EXPECT_EQ(t.Messages(), QStringList{sChyby});
  ASSERT_EQ(t.aLogs.size(), 1);
  EXPECT_EQ(t.aLogs[0], QStringList{QStringLiteral(
                            "Chyba|Funkcia \"Budúca funkcia\" (č. 9012) nie je v tejto verzii programu k dispozícii !")});
}

// What CreateFunkcia refuses ends the run with its one message, before any
// question; the read-only refusal comes before anything is looked up.
TEST(FunkciaRun, CreationRefusalsEndTheRunWithOneMessage) {
  struct TCase {
    const char* sName;
    bool bReadOnly;
    int nFunkcia;
    QString sCause;
  };
  const TCase aCases[] = {
      {"read-only session", true, SampleModule::nFunkcia, QStringLiteral("Nemáte právo na spúštanie funkcií !")},
      {"read-only before lookup", true, 9099, QStringLiteral("Nemáte právo na spúštanie funkcií !")},
      {"no such function", false, 9099, QStringLiteral("Funkcia č. 9099 neexistuje v databáze !")},
      {"dialog not registered", false, 9010,
       QStringLiteral("Objekt parametrov pre funkciu č. 9010 nie je implementovaný !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    TFunctionFixture t;
    t.session.AsOwner(QStringLiteral("INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno) "
                                     "VALUES (9010, 9001, 'Bez dialógu', 'TSMP_NeznamyDialog')"));
    SYS_Global->bReadOnly = c.bReadOnly;
    t.Select({QStringLiteral("P00001")});
    t.prehlad->mniFunkciaClick(c.nFunkcia, QStringLiteral("Funkcia"));
    EXPECT_EQ(t.Messages(),
              QStringList{FailText(QStringLiteral("Chyba pri vytvorení funkcie %1 !").arg(c.nFunkcia), c.sCause)});
    EXPECT_TRUE(t.Questions().isEmpty());
    EXPECT_TRUE(t.Beh().isEmpty());
  }
}

// A class whose overview is not registered cannot run functions.
TEST(FunkciaRun, ClassWithoutOverviewIsRefused) {
  TFunctionFixture t;
  t.session.AsOwner(QStringLiteral("INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad) VALUES "
                                   "(9002, 'Iná', 'S', 'TSMP_Nic')"));
  std::unique_ptr<TSYS_PrehladGridForm> p;
  EXPECT_FALSE(CreateFunkcia(9002, SampleModule::nFunkcia, p, 0));
  EXPECT_EQ(t.Messages(),
            QStringList{FailText(QStringLiteral("Chyba pri vytvorení funkcie 9001 !"),
                                 QStringLiteral("Objekt prehľadu pre triedu č. 9002 nie je implementovaný !"))});
  EXPECT_TRUE(FreeFunkcia(p));
}

// The created object: a headless overview with the function's data and its dialog,
// the bare one marked by Tag -1.
TEST(FunkciaRun, CreateFunkciaFillsTheOverviewAndTheDialog) {
  struct TCase {
    int nFunkcia;
    QString sNazov;
    const char* sDialog;
    int nTag;
  };
  const TCase aCases[] = {
      {SampleModule::nFunkcia, QStringLiteral("Prepočet kreditu"), "TFNC_ParamForm", -1},
      {SampleModule::nFunkciaSuma, QStringLiteral("Navýšenie kreditu"), "TSMP_KreditParamForm", 0},
  };
  TFunctionFixture t;
  t.session.AsOwner(QStringLiteral("UPDATE ksz.funkcie SET polozkova = 'A' WHERE cislo_funkcie = 9002"));
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sDialog);
    std::unique_ptr<TSYS_PrehladGridForm> p;
    ASSERT_TRUE(CreateFunkcia(SampleModule::nTrieda, c.nFunkcia, p, 9003));
    EXPECT_STREQ(p->metaObject()->className(), "TSMP_PartnerPrehlad");
    EXPECT_FALSE(p->Hlavicka.Active());
    EXPECT_EQ(p->nFunkcia, c.nFunkcia);
    EXPECT_EQ(p->nFunkciaN, c.sNazov);
    EXPECT_EQ(p->nTriedaG, SampleModule::nTrieda);
    EXPECT_EQ(p->nZlozkaG, 9003);
    EXPECT_EQ(p->bPolozkova, c.nFunkcia == SampleModule::nFunkciaSuma);
    ASSERT_NE(p->frmParam, nullptr);
    EXPECT_STREQ(p->frmParam->metaObject()->className(), c.sDialog);
    EXPECT_EQ(p->frmParam->Tag, c.nTag);
    EXPECT_EQ(p->frmParam->nIDFunkcie, c.nFunkcia);
    EXPECT_FALSE(p->frmParam->bShowNoError);
    EXPECT_EQ(p->frmParam->tblParams.RecordCount(), 1);
    EXPECT_EQ(p->frmParam->windowTitle(), QStringLiteral("Parametre"));
    EXPECT_TRUE(FreeFunkcia(p));
    EXPECT_EQ(p, nullptr);
  }
  EXPECT_TRUE(t.Messages().isEmpty());
}

// A dialog of its own is shown instead of the question: its defaults come from
// FInit, a refused OK keeps it open with the value as typed, a good OK runs.
TEST(FunkciaRun, ParameterDialogValidatesBeforeItCloses) {
  TFunctionFixture t;
  t.Select({QStringLiteral("P00001"), QStringLiteral("P00004")});
  const QMap<QString, Currency> before = t.Kredity();
  bool bShown = false;
  OnModalWindow([&](QWidget* w) {
    auto* pDialog = qobject_cast<TSMP_KreditParamForm*>(w);
    ASSERT_NE(pDialog, nullptr);
    bShown = true;
    auto* pSuma = pDialog->findChild<TSYS_DBCalcEdit*>(QStringLiteral("SUMA"));
    ASSERT_NE(pSuma, nullptr);
    EXPECT_EQ(pDialog->tblParams.FieldByName(QStringLiteral("SUMA")).AsCurrency(), Currency(50));
    Retype(pSuma, QStringLiteral("0"));
    pDialog->btnOK->click();
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(t.Messages(), QStringList{QStringLiteral("Suma musí byť väčšia ako nula !")});
    EXPECT_EQ(pDialog->tblParams.FieldByName(QStringLiteral("SUMA")).AsCurrency(), Currency(0));
    Retype(pSuma, QStringLiteral("25"));
    pDialog->btnOK->click();
  });
  t.prehlad->mniFunkciaClick(SampleModule::nFunkciaSuma, QStringLiteral("Navýšenie kreditu"));
  EXPECT_TRUE(bShown);
  EXPECT_TRUE(t.Questions().isEmpty());
  const QMap<QString, Currency> after = t.Kredity();
  EXPECT_EQ(after[QStringLiteral("P00001")], before[QStringLiteral("P00001")] + Currency(25));
  EXPECT_EQ(after[QStringLiteral("P00004")], before[QStringLiteral("P00004")] + Currency(25));
  EXPECT_EQ(after[QStringLiteral("P00002")], before[QStringLiteral("P00002")]);
  EXPECT_EQ(t.Messages().last(), sUspech);
}

// Zruš, Escape and the close box all end the run without running or saying anything.
TEST(FunkciaRun, CancelledDialogRunsNothing) {
  const std::function<void(TFNC_ParamForm*)> aWays[] = {
      [](TFNC_ParamForm* d) { d->btnCancel->click(); },
      [](TFNC_ParamForm* d) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
      },
      [](TFNC_ParamForm* d) { d->close(); },
  };
  int nWay = 0;
  for (const auto& fClose : aWays) {
    SCOPED_TRACE(nWay++);
    TFunctionFixture t;
    t.Select({QStringLiteral("P00001")});
    bool bShown = false;
    OnModalWindow([&](QWidget* w) {
      auto* pDialog = qobject_cast<TFNC_ParamForm*>(w);
      ASSERT_NE(pDialog, nullptr);
      bShown = true;
      fClose(pDialog);
      EXPECT_FALSE(pDialog->isVisible());
    });
    t.prehlad->mniFunkciaClick(SampleModule::nFunkciaSuma, QStringLiteral("Navýšenie kreditu"));
    EXPECT_TRUE(bShown);
    EXPECT_TRUE(t.Beh().isEmpty());
    EXPECT_TRUE(t.Messages().isEmpty());
    EXPECT_TRUE(t.aLogs.isEmpty());
  }
}

// A list without the record column cannot hand on marked records: the run
// stops before the function is asked for.
TEST(FunkciaRun, MarkedRecordsNeedTheRecordColumn) {
  TFunctionFixture t;
  TSYS_PrehladGridForm bezCisla;
  bezCisla.nTriedaG = SampleModule::nTrieda;
  bezCisla.nZlozkaG = SampleModule::nZlozka;
  bezCisla.Hlavicka.SQL =
      QStringList{QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov"),
                  QStringLiteral("  FROM ksz.subjekty subjekty"), QStringLiteral(" WHERE subjekty.zlozka = 9001")};
  bezCisla.DevGrid->AddColumn(QStringLiteral("refer"));
  ASSERT_TRUE(bezCisla.FRetrieve(QString(), false));
  t.session.prompter.aMessages.clear();
  bezCisla.DevGrid->SelectAll();
  bezCisla.mniFunkciaClick(SampleModule::nFunkcia, QStringLiteral("Prepočet kreditu"));
  EXPECT_EQ(t.Messages(), QStringList{FailText(QStringLiteral("Chyba pri vykonaní funkcie !"),
                                               QStringLiteral("Chyba pri spustení funkcie - prehľad neobsahuje stľpec "
                                                              "cislo_subjektu !"))});
  EXPECT_TRUE(t.Questions().isEmpty());
  EXPECT_TRUE(t.Beh().isEmpty());
}

// The report menu reaches the report launcher, which is not there yet.
TEST(FunkciaRun, ReportMenuReportsTheMissingLauncher) {
  TFunctionFixture t;
  t.Select({QStringLiteral("P00001")});
  t.prehlad->mniZostavaClick(1);
  EXPECT_EQ(t.Messages(), QStringList{FailText(QStringLiteral("Chyba pri spustení zostavy !"),
                                               QStringLiteral("Objekt nie je implementovaný !"))});
}
