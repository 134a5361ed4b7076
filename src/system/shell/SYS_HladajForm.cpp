#include "system/shell/SYS_HladajForm.h"

#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/forms/SYS_BaseForm.h"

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

// The stored place and size, else a band across the middle of the screen; any
// failure keeps the design size.
void TSYS_HladajForm::showEvent(QShowEvent* e) {
  TSYS_PrehladForm::showEvent(e);
  if (e->spontaneous())
    return;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT z.g_top, z.g_left, z.g_width, z.g_height FROM ksz.zlozky_konfig z "
                       "WHERE z.cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), nZlozka}});
    if (r.RowCount() == 0 || r.Value(0, 2).toInt() < 0) {
      const QSize screen = this->screen()->size();
      move(10, int(RoundHalfUp(screen.height() / 4.0)));
      resize(screen.width() - 10, screen.height() - int(RoundHalfUp(screen.height() / 2.0)));
    } else {
      move(r.Value(0, 1).toInt(), r.Value(0, 0).toInt());
      resize(r.Value(0, 2).toInt(), r.Value(0, 3).toInt());
    }
  } catch (...) {
  }
}

// The place and size go to the folder's layout row, which a record form may
// have made already; any failure leaves the row as it was.
void TSYS_HladajForm::closeEvent(QCloseEvent* e) {
  if (isVisible()) {
    try {
      TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
      const TSYS_Params params{{QStringLiteral("zlozka"), nZlozka},  {QStringLiteral("top"), y()},
                               {QStringLiteral("left"), x()},        {QStringLiteral("width"), width()},
                               {QStringLiteral("height"), height()}};
      const bool bExists = c.Value(QStringLiteral("SELECT count(*) FROM ksz.zlozky_konfig "
                                                  "WHERE cislo_zlozky = :zlozka"),
                                   params)
                               .toInt() > 0;
      c.Exec(bExists ? QStringLiteral("UPDATE ksz.zlozky_konfig SET g_top = :top, g_left = :left, "
                                      "g_width = :width, g_height = :height WHERE cislo_zlozky = :zlozka")
                     : QStringLiteral("INSERT INTO ksz.zlozky_konfig (cislo_zlozky, w_top, w_left, w_width, "
                                      "w_height, w_tabpanel_height, w_polozkapanel_height, w_scrollboxr_height, "
                                      "g_top, g_left, g_width, g_height) "
                                      "VALUES (:zlozka, -1, -1, -1, -1, -1, -1, -1, :top, :left, :width, :height)"),
             params);
    } catch (...) {
    }
  }
  TSYS_PrehladForm::closeEvent(e);
}

int SYS_HladajSubjekt(int nZlozka, const QString& sFilter, const TSYS_Params& params, bool bPredchadzajuce,
                      bool bVzdyUkaz, int nNaZazname) {
  TSYS_HladajForm form;
  form.FilterParams = params;
  form.nNaZazname = nNaZazname;
  if (!form.Enter(nZlozka, sFilter, bPredchadzajuce, bVzdyUkaz))
    return -1;
  return form.GetSelectedSubjekt();
}

void InstallSYS_HladajForm() { SYS_PickSubjekt() = SYS_HladajSubjekt; }
