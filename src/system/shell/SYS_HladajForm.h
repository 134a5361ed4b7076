#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/shell/SYS_PrehladForm.h"

#include <QRect>

// The record picker of the lookups: the folder's overview in selection mode, an
// ordinary modal window that remembers its place and size per folder in
// ksz.zlozky_konfig (g_top, g_left, g_width, g_height; -1 when not set). The
// stored place is read with the list's trip and written only when it moved.
class TSYS_HladajForm : public TSYS_PrehladForm {
  Q_OBJECT
public:
  explicit TSYS_HladajForm(QWidget* pParent = nullptr);

  // The read of folder nZlozka's stored place, asked ahead by the picker.
  static TSYS_Connection::TRead CitaniePolohy(int nZlozka);

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  QRect ulozena;        // the stored place, empty when none
};

// The picker behind SYS_PickSubjekt: lists folder nZlozka under the filter, on
// record nNaZazname when it is listed, and returns the chosen record, -1 when none
// was chosen.
int SYS_HladajSubjekt(int nZlozka, const QString& sFilter, const TSYS_Params& params, bool bPredchadzajuce,
                      bool bVzdyUkaz, int nNaZazname = 0);
// Makes SYS_HladajSubjekt the lookups' picker.
void InstallSYS_HladajForm();
