#include "system/shell/SYS_HladajForm.h"

#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/forms/SYS_CitaniaVyberu.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>

TSYS_HladajForm::TSYS_HladajForm(QWidget* pParent) : TSYS_PrehladForm(nullptr, pParent) {
  setObjectName(QStringLiteral("HladajForm"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("Výber záznamu"));
  resize(824, 544);
  bVyber = true;
}

TSYS_Connection::TRead TSYS_HladajForm::CitaniePolohy(int nZlozka) {
  return {QStringLiteral("SELECT z.g_top, z.g_left, z.g_width, z.g_height FROM ksz.zlozky_konfig z "
                         "WHERE z.cislo_zlozky = :zlozka"),
          {{QStringLiteral("zlozka"), nZlozka}}, {}, {}};
}

// The stored place and size, else a band across the middle of the screen; any
// failure keeps the design size.
void TSYS_HladajForm::showEvent(QShowEvent* e) {
  TSYS_PrehladForm::showEvent(e);
  if (e->spontaneous())
    return;
  try {
    const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(CitaniePolohy(nZlozka));
    if (r.RowCount() == 0 || r.Value(0, 2).toInt() < 0) {
      const QSize screen = this->screen()->size();
      move(10, int(RoundHalfUp(screen.height() / 4.0)));
      resize(screen.width() - 10, screen.height() - int(RoundHalfUp(screen.height() / 2.0)));
    } else {
      ulozena = QRect(r.Value(0, 1).toInt(), r.Value(0, 0).toInt(), r.Value(0, 2).toInt(), r.Value(0, 3).toInt());
      move(ulozena.topLeft());
      resize(ulozena.size());
    }
  } catch (...) {
  }
  // The place shown, stored or not: a window closed where it opened writes nothing,
  // the next opening showing it there again.
  ulozena = QRect(pos(), size());
}

// The place and size go to the folder's layout row, which a record form may
// have made already, when the window was moved or resized since it showed; any
// failure leaves the row as it was.
void TSYS_HladajForm::closeEvent(QCloseEvent* e) {
  if (isVisible() && QRect(pos(), size()) != ulozena) {
    try {
      TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
      const TSYS_Params params{{QStringLiteral("zlozka"), nZlozka},  {QStringLiteral("top"), y()},
                               {QStringLiteral("left"), x()},        {QStringLiteral("width"), width()},
                               {QStringLiteral("height"), height()}};
      // One statement whether or not the row is there (another session may have
      // made or removed it since it was read).
      c.Exec(QStringLiteral("INSERT INTO ksz.zlozky_konfig (cislo_zlozky, w_top, w_left, w_width, "
                            "w_height, w_tabpanel_height, w_polozkapanel_height, w_scrollboxr_height, "
                            "g_top, g_left, g_width, g_height) "
                            "VALUES (:zlozka, -1, -1, -1, -1, -1, -1, -1, :top, :left, :width, :height) "
                            "ON CONFLICT (cislo_zlozky) DO UPDATE SET g_top = EXCLUDED.g_top, "
                            "g_left = EXCLUDED.g_left, g_width = EXCLUDED.g_width, g_height = EXCLUDED.g_height"),
             params);
    } catch (...) {
    }
    TSYS_ZoznamySedenia::Zapisane();
  }
  TSYS_PrehladForm::closeEvent(e);
}

int SYS_HladajSubjekt(int nZlozka, const QString& sFilter, const TSYS_Params& params, bool bPredchadzajuce,
                      bool bVzdyUkaz, int nNaZazname) {
  TSYS_HladajForm form;
  form.FilterParams = params;
  form.nNaZazname = nNaZazname;
  // The stored place travels with the list's read.
  TSYS_ZoznamySedenia::Vopred(TSYS_HladajForm::CitaniePolohy(nZlozka));
  if (!form.Enter(nZlozka, sFilter, bPredchadzajuce, bVzdyUkaz))
    return -1;
  return form.GetSelectedSubjekt();
}

void InstallSYS_HladajForm() { SYS_PickSubjekt() = SYS_HladajSubjekt; }

namespace {

// Wherever this window is linked in, a record window asks its reads ahead as it
// opens (the picker that runs it may be set apart, as window tests set theirs).
const bool bCitaniaOkna = [] {
  SYS_CitaniaOknaVyberu() = [](int nZlozka, int nTrieda) {
    return QList<TSYS_Connection::TRead>{TSYS_HladajForm::CitaniePolohy(nZlozka)} +
           TSYS_PrehladForm::CitaniaOtvorenia(nTrieda);
  };
  return true;
}();

} // namespace
