#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h" // the editors Do hands back

#include <QList>
#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class TSYS_DataSet;
class TSYS_ZaznamPopis;

// The editors a form lays out, by the field each is bound to:
//   TSYS_FormLayout(this, Hlavicka)
//     .Row("Názov:", Edit("nazov"))
//     .Row("Dátum:", Date("datum"), "Suma:", Calc("suma"))
//     .Row("Partner:", Lookup("partner_refer"), Lookup("partner_nazov").Do(DBPartnerNazov));
// Do hands the editor made into a member of the form, typed as the member is.
namespace SYS_Layout {

enum class TKind { Edit, Lookup, Date, Calc, Check, Combo, Memo, Rich, Radio, Image };

struct TItem {
  TKind nKind = TKind::Edit;
  QString sField;
  QString sCaption;                  // of a check box or a radio group
  QString sZapnute = QStringLiteral("A"), sVypnute = QStringLiteral("N"); // of a check box
  const TSYS_ComboColumn* pCodes = nullptr; // of a combo box or a radio group
  bool bReadOnly = false;
  int nDlzka = 0; // of a text edit: at most this many characters typed
  bool bPrazdna = false; // of a combo box: an empty first entry that clears the field
  bool bSkryty = false;  // bound to its field but not shown, nor is its label
  std::function<void(QWidget*)> fDo; // receives the editor made
  // of a text edit: the codes its menu offers (TSYS_PonukaKodov), the menu's abbreviation
  const TSYS_ComboColumn* pPonuka = nullptr;
  QString sPonuka;
  std::function<void(QMenu*)> fPonuka; // receives the menu made
  TItem& ReadOnly() {
    bReadOnly = true;
    return *this;
  }
  TItem& Dlzka(int n) {
    nDlzka = n;
    return *this;
  }
  TItem& Prazdna() {
    bPrazdna = true;
    return *this;
  }
  // A check box storing sOn and sOff instead of "A" and "N".
  TItem& Hodnoty(const QString& sOn, const QString& sOff) {
    sZapnute = sOn;
    sVypnute = sOff;
    return *this;
  }
  TItem& Skryty() {
    bSkryty = true;
    return *this;
  }
  // A menu of the codes kody (kept by the caller) for the text edit, named after
  // sSkratka, its button's hint the editor's label; pMenu receives it.
  TItem& Ponuka(const TSYS_ComboColumn& kody, const QString& sSkratka, QMenu*& pMenu) {
    pPonuka = &kody;
    sPonuka = sSkratka;
    fPonuka = [&pMenu](QMenu* p) { pMenu = p; };
    return *this;
  }
  // pEditor receives the editor; an editor of another class than T raises EKolmar
  // while the form is built.
  template <class T>
  TItem& Do(T*& pEditor) {
    fDo = [&pEditor, sField = sField](QWidget* p) {
      pEditor = dynamic_cast<T*>(p);
      if (!pEditor)
        throw EKolmar(QStringLiteral("Editor poľa %1 nie je požadovaného typu !").arg(sField));
    };
    return *this;
  }
};

inline TItem MakeItem(TKind nKind, const QString& sField) {
  TItem item;
  item.nKind = nKind;
  item.sField = sField;
  return item;
}

inline TItem Edit(const QString& sField) { return MakeItem(TKind::Edit, sField); }
// A TSYS_ButtonEdit named "DB" + the field.
inline TItem Lookup(const QString& sField) { return MakeItem(TKind::Lookup, sField); }
inline TItem Date(const QString& sField) { return MakeItem(TKind::Date, sField); }
inline TItem Calc(const QString& sField) { return MakeItem(TKind::Calc, sField); }
inline TItem Check(const QString& sField, const QString& sCaption) {
  TItem item = MakeItem(TKind::Check, sField);
  item.sCaption = sCaption;
  return item;
}
inline TItem Combo(const QString& sField, const TSYS_ComboColumn& codes) {
  TItem item = MakeItem(TKind::Combo, sField);
  item.pCodes = &codes;
  return item;
}
// A combo box of the codes the record's description gives the field (Volby).
inline TItem Combo(const QString& sField) { return MakeItem(TKind::Combo, sField); }
// A group of radio buttons, one per code, titled sCaption (may be empty).
inline TItem Radio(const QString& sField, const QString& sCaption, const TSYS_ComboColumn& codes) {
  TItem item = MakeItem(TKind::Radio, sField);
  item.sCaption = sCaption;
  item.pCodes = &codes;
  return item;
}
// A picture stored as image data in a binary column.
inline TItem Image(const QString& sField) { return MakeItem(TKind::Image, sField); }
inline TItem Memo(const QString& sField) { return MakeItem(TKind::Memo, sField); }
inline TItem Rich(const QString& sField) { return MakeItem(TKind::Rich, sField); }

} // namespace SYS_Layout

// Lays out labelled editors bound to the fields of one dataset on a grid of the
// parent (its own grid layout, or one made for it), a row at a time. Within a row
// every editor may have a label before it; the last editor of a row reaches to the
// right edge. Editors are named by their field ("DB" + field for lookup editors) and
// made in the order they are given, so that code keyed on object names and on the
// order of children finds them. With the record's description pPopis, an editor
// without a label text before it is labelled with its field's label (and ":"), when
// the description gives one; an empty text before it keeps it without a label.
class TSYS_FormLayout {
public:
  TSYS_FormLayout(QWidget* pParent, TSYS_DataSet& dataSet, const TSYS_ZaznamPopis* pPopis = nullptr);

  // One part of a row: a label text or an editor.
  struct TPart {
    TPart(const char* s) : sLabel(QString::fromUtf8(s)) {}
    TPart(const QString& s) : sLabel(s) {}
    TPart(const SYS_Layout::TItem& item) : bEditor(true), item(item) {}
    bool bEditor = false;
    QString sLabel;
    SYS_Layout::TItem item;
  };

  template <class... T>
  TSYS_FormLayout& Row(const T&... parts) {
    return AddRow({TPart(parts)...});
  }

  QGridLayout* Layout() const { return pGrid; }
  // Keeps the rows laid out on a page with a box layout at its top: the page's
  // spare height goes below them.
  static void KeepToTop(QWidget* pPage);
  // A new page sName of pTabs, captioned sCaption, with a box layout for the rows.
  static QWidget* Page(QTabWidget* pTabs, const QString& sName, const QString& sCaption);
  // The editors made so far, in order.
  const QList<QWidget*>& Editors() const { return aEditors; }
  // The label a layout made for pEditor (its buddy), nullptr for none.
  static QLabel* Stitok(QWidget* pEditor);
  // Shows or hides pEditor with its label.
  static void Zobraz(QWidget* pEditor, bool bZobrazit);

private:
  TSYS_FormLayout& AddRow(const QList<TPart>& aParts);
  QWidget* MakeEditor(const SYS_Layout::TItem& item);
  // The label of field sField in the description; empty without one.
  QString Popis(const QString& sField) const;

  QWidget* pParent;
  TSYS_DataSet& dataSet;
  const TSYS_ZaznamPopis* pPopis;
  QGridLayout* pGrid;
  QList<QWidget*> aEditors;

public:
  // pWidget (a calculator's button) right beside pEditor, made on this grid: the
  // editor no longer reaches past its own column.
  void Vedla(QWidget* pEditor, QWidget* pWidget);
};
