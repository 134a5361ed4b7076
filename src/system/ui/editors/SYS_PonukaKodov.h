#pragma once
#include <QMenu>

class QAction;
class TSYS_DBEdit;
struct TSYS_ComboColumn;

// The codes a text edit may take, offered in a menu ("Popup" + sSkratka, an item
// "mni" + sSkratka + code per code, captioned "&" + its text) that opens from a
// button at the edit's right edge ("btn" + the field, hint sTip) under the edit's
// lower right corner, and as the edit's context menu. A code picked is written as
// if typed: a browsed line goes into edit first, through the form's own guards, and
// the edit keeps the focus.
class TSYS_PonukaKodov : public QMenu {
public:
  TSYS_PonukaKodov(TSYS_DBEdit* pEdit, const TSYS_ComboColumn& kody, const QString& sSkratka, const QString& sTip);

  // The menu offers kody in place of what it offered: a document whose kind decides
  // its codes changes them with its kind.
  void NastavKody(const TSYS_ComboColumn& kody);
  void Otvor();
  void Vyber(const QString& sKod);

private:
  TSYS_DBEdit* pEdit;
  QString sSkratka;
};
