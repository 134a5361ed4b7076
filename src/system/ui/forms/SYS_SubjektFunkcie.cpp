/*
 * Fills a record form's attachment, function and report menus and its panel of user buttons, and
 * carries out what is chosen there. All state belongs to the form F: menus and buttons are built
 * from its class and record numbers, and their clicks come back here. A menu entry and a user
 * button for the same function or report end in the same RunFunkcia or RunZostava. The builders
 * drop a failed read silently and keep what they had added, while a failed choice is reported
 * through SYS_Error.
 */
#include "system/ui/forms/SYS_SubjektFunkcie.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/forms/SYS_SpravaDokumentov.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolButton>
#include <functional>

// ---- attachments

void TSYS_SubjektFunkcie::BuildPrilohy() {
  // Clearing first lets this run again for another record or after the attachments change; the
  // menu deletes the old actions it owns, and their connections go with them.
  F.mniPripojeneDok->clear();
  TPripojeneDokumenty dokumenty;
  try {
    // If this throws, dokumenty keeps its empty default, so the titles below are still set and no
    // entry of the previous record remains.
    dokumenty = NacitajPripojeneDokumenty(F.nCislo_subjektu);
  } catch (...) {
    // An unreadable list shows none.
  }
  F.mniPrilohy->setTitle(dokumenty.PrilohyCaption());
  F.mniPripojeneDok->setTitle(dokumenty.PripojeneCaption());
  for (const TPripojeneDokumenty::TDokument& d : dokumenty.aDokumenty) {
    QAction* a = F.mniPripojeneDok->addAction(d.sPopis);
    // Copied out because d refers into the local list, which is gone by the time the action is
    // clicked.
    const int nDokument = d.nCislo;
    QObject::connect(a, &QAction::triggered, &F, [this, nDokument] { OtvorDokument(nDokument); });
  }
}

void TSYS_SubjektFunkcie::OtvorDokument(int nDokument) {
  // This runs from a menu action's signal, and an exception must not travel through Qt's event
  // loop. The leading :: picks the free function; without it the method would call itself.
  try {
    ::OtvorDokument(nDokument);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TSYS_SubjektFunkcie::SpravaDokumentov() {
  if (F.nCislo_subjektu == 0) {
    SYS_Error->SetFail(QStringLiteral("Záznam nie je uložený !"));
    return;
  }
  try {
    TSYS_SpravaDokumentov form(&F);
    if (!form.Init(F.nCislo_subjektu))
      throw EKolmar(QStringLiteral("Inicializácia okna pre správu dokumentov nebola úspešná !"));
    form.exec();
    // Rebuilt however the window was closed, since its result is not looked at.
    BuildPrilohy();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// ---- functions, reports and user buttons

void TSYS_SubjektFunkcie::BuildFunkcie() {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_funkcie, nazov, shortcut FROM ksz.funkcie "
                       "WHERE cislo_triedy = :trieda AND formular = 'A' ORDER BY nazov"),
        {{QStringLiteral("trieda"), F.nCislo_triedy}});
    for (int i = 0; i < r.RowCount(); ++i) {
      // Entries are appended without clearing the menu, so a second call would list each function
      // twice.
      QAction* a = F.mniMFunkcie->addAction(r.AsString(i, 1));
      const int nFunkcia = r.Value(i, 0).toInt();
      if (!r.AsString(i, 2).trimmed().isEmpty())
        a->setShortcut(VclShortCut(r.AsString(i, 2)));
      // The caption is read from the action at the click, not when the menu is built.
      QObject::connect(a, &QAction::triggered, &F, [this, nFunkcia, a] { RunFunkcia(nFunkcia, a->text()); });
      F.mniMFunkcie->setEnabled(true);
    }
  } catch (...) {
    // The menu stays as far as it was read.
  }
}

// Each report of the class, a default one marked " (P)"; the default report's name
// is the print button's hint.
void TSYS_SubjektFunkcie::BuildZostavy() {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_zostavy, nazov, shortcut, COALESCE(predvoleny, 'N') FROM ksz.zostavy "
                       "WHERE cislo_triedy = :trieda ORDER BY nazov"),
        {{QStringLiteral("trieda"), F.nCislo_triedy}});
    for (int i = 0; i < r.RowCount(); ++i) {
      // The query turns a null into 'N', and trimming lets a blank-padded 'A' count as well.
      const bool bPredvoleny = r.AsString(i, 3).trimmed() == QLatin1String("A");
      QAction* a = F.mniMZostavy->addAction(r.AsString(i, 1) + (bPredvoleny ? QStringLiteral(" (P)") : QString()));
      const int nZostava = r.Value(i, 0).toInt();
      if (!r.AsString(i, 2).trimmed().isEmpty())
        a->setShortcut(VclShortCut(r.AsString(i, 2)));
      QObject::connect(a, &QAction::triggered, &F, [this, nZostava] { RunZostava(nZostava); });
      // With several defaults the last by name gives the hint: of A and B, both marked, B stays.
      if (bPredvoleny)
        F.btnPrint->setToolTip(r.AsString(i, 1));
      F.mniMZostavy->setEnabled(true);
    }
  } catch (...) {
    // The menu stays as far as it was read.
  }
}

// Functions first, each group by name; the panel is as wide as its buttons.
void TSYS_SubjektFunkcie::BuildUzivPanel() {
  QWidget* pPanel = F.UzivPanel;
  // The old buttons are deleted at once, not by deleteLater, so this must not run inside the click
  // of one of them.
  qDeleteAll(pPanel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly));
  pPanel->hide();
  int nPocet = 0;
  const auto add = [this, pPanel, &nPocet](const QString& sNazov, const QIcon& glyph, std::function<void()> fClick) {
    auto* b = new QToolButton(pPanel);
    // Buttons stand side by side without gaps: the first at x = 6, the second at 33, the third at
    // 60.
    b->setGeometry(6 + 27 * nPocet++, 5, 27, 27);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(glyph);
    b->setToolTip(sNazov);
    QObject::connect(b, &QToolButton::clicked, &F, std::move(fClick));
    b->show();
  };
  try {
    const TUzivMenu menu = CitajUzivMenu(F.nCislo_triedy, true);
    const TSYS_Result& f = menu.aFunkcie;
    const TSYS_Result& z = menu.aZostavy;
    for (int i = 0; i < f.RowCount(); ++i) {
      const int nFunkcia = f.Value(i, 0).toInt();
      const QString sNazov = f.AsString(i, 1);
      add(sNazov, FunkciaGlyph(f.AsString(i, 2), F.style()),
          [this, nFunkcia, sNazov] { RunFunkcia(nFunkcia, sNazov); });
    }
    for (int i = 0; i < z.RowCount(); ++i) {
      const int nZostava = z.Value(i, 0).toInt();
      add(z.AsString(i, 1), ZostavaGlyph(F.style()), [this, nZostava] { RunZostava(nZostava); });
    }
  } catch (...) {
    // The buttons stay as far as they were read.
  }
  // Three buttons give 6 + 81 + 5 = 92 pixels; with none the panel shrinks to zero width and stays
  // hidden.
  pPanel->resize(nPocet > 0 ? 6 + 27 * nPocet + 5 : 0, 37);
  pPanel->setVisible(nPocet > 0);
  // Comes last, when the panel has its final width and visibility.
  F.Window.PlaceToolbar();
}

void TSYS_SubjektFunkcie::ChooseUzivMenu() {
  try {
    TSYS_NastavUzivMenuForm form(&F);
    if (!form.InitList(F.nCislo_triedy, QStringLiteral("F")))
      return;
    form.exec();
    BuildUzivPanel();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní nastavení pre užívateľské menu !"),
                                ExceptionText(std::current_exception())));
  }
}

void TSYS_SubjektFunkcie::RunFunkcia(int nFunkcia, const QString& sCaption) {
  // A successful run reloads the record below, which would overwrite unsaved edits, so only a
  // header in browse state is let through.
  if (F.Hlavicka.State() != TDataSetState::Browse) {
    SYS_Error->SetFail(QStringLiteral("Záznam treba najprv uložiť !"));
    return;
  }
  TSYS_FunkciaRun run;
  run.nTrieda = F.nCislo_triedy;
  run.nFunkcia = nFunkcia;
  run.nZlozka = F.nCislo_zlozky;
  run.sNazov = TSYS_FunkciaRun::MenuNazov(sCaption);
  run.sKoniec = TSYS_FunkciaRun::sPreAktualny;
  const int nCS = F.Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
  run.fSubjekty = [nCS] { return QList<int>{nCS}; };
  // Asked for only when the run calls it: the base FOznacenePolozky raises on a form without
  // lines, so calling it here would stop record functions too.
  run.fPolozky = [this] { return F.FOznacenePolozky(); };
  // The overview's row is refreshed only after both the run and the reload succeed, so it takes
  // the values just read; false updates the current row instead of adding one.
  if (run.Run() && F.FRetrieve(F.nCislo_subjektu))
    F.FUpdateLinkedQuery(false);
}

void TSYS_SubjektFunkcie::RunZostava(int nZostava) {
  try {
    const int nCS = F.Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
    SYS_ZostavaLauncher()(F.nCislo_triedy, F.nCislo_zlozky, nZostava, {nCS}, nCS);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri spustení zostavy !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_SubjektFunkcie::RunPredvolenaZostava() {
  try {
    // The catch below serves the search for the default report; RunZostava handles its own
    // failures, so each is reported once.
    RunZostava(PredvolenaZostava(F.nCislo_triedy));
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri spustení zostavy !"), ExceptionText(std::current_exception())));
  }
}
