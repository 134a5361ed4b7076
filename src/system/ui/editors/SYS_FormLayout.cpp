/*
 * Turns the parts of a row into labelled, bound editors on a grid. AddRow walks the parts, pairs
 * each editor with the text before it and gives the pair two grid columns; MakeEditor creates the
 * widget, names it, binds it to the dataset and hands it to the form. The buddy link that AddRow
 * sets between label and editor is what Stitok and Zobraz rely on later. A description that cannot
 * be built raises EKolmar while the form is being made.
 */
#include "system/ui/editors/SYS_FormLayout.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_DBImage.h"
#include "system/ui/editors/SYS_DBRadioGroup.h"
#include "system/ui/editors/SYS_PonukaKodov.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <optional>

using namespace SYS_Layout;

// An existing grid is continued, so a second layout for the same parent adds its rows below the
// first one's. A box layout gets a new grid appended each time. A parent without a layout gets the
// grid as its own.
TSYS_FormLayout::TSYS_FormLayout(QWidget* pParent, TSYS_DataSet& dataSet, const TSYS_ZaznamPopis* pPopis)
    : pParent(pParent), dataSet(dataSet), pPopis(pPopis) {
  pGrid = qobject_cast<QGridLayout*>(pParent->layout());
  if (!pGrid) {
    if (auto* pBox = qobject_cast<QBoxLayout*>(pParent->layout())) {
      pGrid = new QGridLayout;
      pBox->addLayout(pGrid);
    } else {
      pGrid = new QGridLayout(pParent);
    }
  }
}

// Searches only the direct children of the editor's parent, where AddRow creates its labels, so
// pEditor must have a parent widget.
QLabel* TSYS_FormLayout::Stitok(QWidget* pEditor) {
  for (QLabel* p : pEditor->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (p->buddy() == pEditor)
      return p;
  return nullptr;
}

void TSYS_FormLayout::Zobraz(QWidget* pEditor, bool bZobrazit) {
  pEditor->setVisible(bZobrazit);
  if (QLabel* p = Stitok(pEditor))
    p->setVisible(bZobrazit);
}

// Call it after the rows' grid has been added, because a grid appended later would land below the
// stretch. Repeating the call changes nothing, as the last item is then a spacer; a page without a
// box layout is left alone.
void TSYS_FormLayout::KeepToTop(QWidget* pPage) {
  auto* pBox = qobject_cast<QBoxLayout*>(pPage->layout());
  const int nLast = pBox ? pBox->count() - 1 : -1;
  if (pBox && (nLast < 0 || !pBox->itemAt(nLast)->spacerItem()))
    pBox->addStretch(1);
}

QWidget* TSYS_FormLayout::Page(QTabWidget* pTabs, const QString& sName, const QString& sCaption) {
  auto* pPage = new QWidget(pTabs);
  pPage->setObjectName(sName);
  new QVBoxLayout(pPage);
  pTabs->addTab(pPage, sCaption);
  return pPage;
}

QString TSYS_FormLayout::Popis(const QString& sField) const {
  return pPopis ? pPopis->Vlastnosti(sField).sPopis : QString();
}

QWidget* TSYS_FormLayout::MakeEditor(const TItem& item) {
  QWidget* pEditor = nullptr;
  TSYS_FieldLink* pLink = nullptr;
  // Takes the concrete editor type because Link() is not reachable through a QWidget pointer; both
  // pointers are taken from the same object.
  auto bind = [&](auto* p) {
    pEditor = p;
    pLink = &p->Link();
  };
  switch (item.nKind) {
  case TKind::Edit: {
    auto* p = new TSYS_DBEdit(pParent);
    p->nDlzka = item.nDlzka;
    bind(p);
    break;
  }
  case TKind::Lookup: bind(new TSYS_ButtonEdit(pParent)); break;
  case TKind::Date: {
    auto* p = new TSYS_DBDateEdit(pParent);
    // A date and the calendar button, which is as wide as the editor is high: never
    // narrower, so that a squeezed row still shows "dd.mm.yyyy" whole.
    p->setFixedWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16 + p->sizeHint().height());
    bind(p);
    break;
  }
  case TKind::Calc: bind(new TSYS_DBCalcEdit(pParent)); break;
  case TKind::Check: {
    auto* p = new TSYS_DBCheckBox(item.sCaption, pParent);
    p->sZapnute = item.sZapnute;
    p->sVypnute = item.sVypnute;
    bind(p);
    break;
  }
  case TKind::Radio: bind(new TSYS_DBRadioGroup(item.sCaption, *item.pCodes, pParent)); break;
  case TKind::Image: bind(new TSYS_DBImage(pParent)); break;
  case TKind::Combo: {
    auto* p = new TSYS_DBComboBox(pParent);
    // Codes given with the item win over those of the record's description; having neither is an
    // error of the form.
    if (item.pCodes)
      p->SetCodes(*item.pCodes, item.bPrazdna);
    else if (const auto volby = pPopis ? pPopis->Vlastnosti(item.sField).volby : std::nullopt)
      p->SetCodes(*volby, item.bPrazdna);
    else
      throw EKolmar(QStringLiteral("Pole %1 nemá v popise záznamu voľby pre výberový zoznam !").arg(item.sField));
    bind(p);
    break;
  }
  case TKind::Memo: bind(new TSYS_DBMemo(pParent)); break;
  case TKind::Rich: bind(new TSYS_DBRichEdit(pParent)); break;
  }
  pEditor->setObjectName(item.nKind == TKind::Lookup ? QStringLiteral("DB") + item.sField : item.sField);
  // The read-only flag is set before the binding, so the refresh inside SetField already knows it
  // and a read-only editor never becomes editable in between.
  pLink->SetReadOnly(item.bReadOnly);
  pLink->SetField(&dataSet, item.sField);
  // The form receives its pointer last, when the editor is already named and bound.
  aEditors << pEditor;
  if (item.fDo)
    item.fDo(pEditor);
  return pEditor;
}

TSYS_FormLayout& TSYS_FormLayout::AddRow(const QList<TPart>& aParts) {
  // An empty QGridLayout already reports one row, so the item count decides whether this is row 0.
  const int nRow = pGrid->count() > 0 ? pGrid->rowCount() : 0;
  int nLast = -1;
  for (int i = 0; i < aParts.size(); ++i)
    if (aParts[i].bEditor)
      nLast = i;
  const bool bTextNaKonci = nLast + 1 < aParts.size() && !aParts.last().sLabel.isEmpty();
  int nColumn = 0;
  // No value means that no text came before the editor, so the description's label is used: "Suma"
  // becomes "Suma:". An empty string was given on purpose and suppresses the label. Of several
  // texts in succession the last one counts.
  std::optional<QString> sLabel;
  for (int i = 0; i < aParts.size(); ++i) {
    if (!aParts[i].bEditor) {
      sLabel = aParts[i].sLabel;
      continue;
    }
    const TItem& item = aParts[i].item;
    if (!sLabel && !Popis(item.sField).isEmpty())
      sLabel = Popis(item.sField) + QLatin1Char(':');
    QLabel* pLabel = sLabel.value_or(QString()).isEmpty() ? nullptr : new QLabel(*sLabel, pParent);
    QWidget* pEditor = MakeEditor(item);
    if (item.pPonuka) {
      auto* pEdit = item.nKind == TKind::Edit ? dynamic_cast<TSYS_DBEdit*>(pEditor) : nullptr;
      if (!pEdit)
        throw EKolmar(QStringLiteral("Ponuku kódov môže mať len textový editor, pole %1 ho nemá !").arg(item.sField));
      QString sTip = sLabel.value_or(QString());
      // The hint drops the label's colon: "Partner:" gives "Partner".
      if (sTip.endsWith(QLatin1Char(':')))
        sTip.chop(1);
      QMenu* pMenu = new TSYS_PonukaKodov(pEdit, *item.pPonuka, item.sPonuka, sTip);
      if (item.fPonuka)
        item.fPonuka(pMenu);
    }
    if (pLabel) {
      pLabel->setBuddy(pEditor);
      // A label of several lines of text stands at their first line.
      const TKind nKind = aParts[i].item.nKind;
      const bool bTall = nKind == TKind::Memo || nKind == TKind::Rich || nKind == TKind::Image;
      pGrid->addWidget(pLabel, nRow, nColumn, bTall ? Qt::AlignTop : Qt::Alignment());
    }
    // The last editor takes the rest of the row, unless text follows it.
    pGrid->addWidget(pEditor, nRow, nColumn + 1, 1, i == nLast && !bTextNaKonci ? -1 : 1);
    // A hidden editor keeps its grid cells and its binding, so Zobraz can show it later in its
    // place.
    if (aParts[i].item.bSkryty) {
      pEditor->hide();
      if (pLabel)
        pLabel->hide();
    }
    // Both columns are used up even without a label, so editors line up across rows: the first
    // stands in column 1, the second in column 3. Clearing the text keeps it from labelling the
    // next editor too.
    nColumn += 2;
    sLabel.reset();
  }
  // Text after the last editor closes the row ("( mesiace od: 1 do: 3 )").
  if (bTextNaKonci)
    pGrid->addWidget(new QLabel(aParts.last().sLabel, pParent), nRow, nColumn, 1, -1);
  return *this;
}

// An editor that is not directly on this grid is ignored. The position has to be read before the
// removal, and adding the editor again with a span of one column frees the cell to its right: an
// editor in column 1 gets pWidget in column 2. That is where a following editor's label would
// stand, so this suits the last editor of a row.
void TSYS_FormLayout::Vedla(QWidget* pEditor, QWidget* pWidget) {
  const int i = pGrid->indexOf(pEditor);
  if (i < 0)
    return;
  int nRow = 0, nColumn = 0, nRows = 0, nColumns = 0;
  pGrid->getItemPosition(i, &nRow, &nColumn, &nRows, &nColumns);
  pGrid->removeWidget(pEditor);
  pGrid->addWidget(pEditor, nRow, nColumn);
  pGrid->addWidget(pWidget, nRow, nColumn + 1);
}
