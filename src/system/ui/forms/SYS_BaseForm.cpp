#include "system/ui/forms/SYS_BaseForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/data/session/SYS_CelaZlozka.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/dialogs/SYS_TextForm.h"
#include "system/ui/forms/SYS_CitaniaVyberu.h"
#include "system/ui/overview/SYS_StrankyZoznamu.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// What the bound field of a lookup editor tells: the prefix x of the triple and the
// column the typed text is searched in ("refer" or "nazov").
struct TLookupField {
  bool bLookup = false;
  QString sPrefix;
  QString sColumn;
};

TLookupField ParseLookupField(const QString& sField) {
  TLookupField r;
  const qsizetype nPos = sField.lastIndexOf(QLatin1Char('_'));
  if (nPos < 0)
    return r;
  const QString sTail = sField.mid(nPos, 6).toUpper();
  if (sTail != QStringLiteral("_REFER") && sTail != QStringLiteral("_NAZOV"))
    return r;
  r.bLookup = true;
  r.sPrefix = sField.left(nPos).toLower();
  r.sColumn = sField.mid(nPos + 1, 5).toLower();
  return r;
}

bool IsPolozka(const TSYS_DataSet* pDataSet) {
  return pDataSet->Name().compare(QStringLiteral("POLOZKA"), Qt::CaseInsensitive) == 0;
}

void EnsureEditing(TSYS_DataSet* pDataSet) {
  if (!pDataSet->Editing())
    pDataSet->Edit();
}

// Reads a look-up asked ahead for itself: what it did not take when it ends is
// forgotten, so that no later read, after other sessions' changes, takes it.
struct TVopredLenTu {
  QList<TSYS_Connection::TRead> a;
  TVopredLenTu() = default;
  TVopredLenTu(const TVopredLenTu&) = delete;
  TVopredLenTu& operator=(const TVopredLenTu&) = delete;
  ~TVopredLenTu() {
    try {
      for (const TSYS_Connection::TRead& r : a)
        SYS_ConnectionForm->SQLConnect.Odpoved(r);
    } catch (...) {
    }
  }
  // Read r asked ahead; what the session keeps is not sent.
  void Jedno(const TSYS_Connection::TRead& r) {
    a = {r};
    TSYS_ZoznamySedenia::Vopred(r);
  }
  // The reads of a choice in single folder nJedina (CitaniaJedinejZlozky) asked
  // ahead; those the session keeps are not sent.
  void Jedinej(QList<TSYS_Connection::TRead> aCitania, int nJedina) { Zloziek({std::move(aCitania)}, {nJedina}); }
  // The same for a choice among folders aZlozky, aPoZlozkach[i] being folder i's
  // (CitaniaJedinejZlozky): the offer, the same in each, is asked once.
  void Zloziek(const QList<QList<TSYS_Connection::TRead>>& aPoZlozkach, const QList<int>& aZlozky) {
    a.clear();
    for (int i = 0; i < aPoZlozkach.size(); ++i) {
      if (i == 0) {
        a.append(aPoZlozkach[i][0]);
        TSYS_ZoznamySedenia::Vopred(a.last());
      }
      a.append(aPoZlozkach[i][1]);
      TSYS_ZoznamySedenia::Vopred(a.last());
      a.append(aPoZlozkach[i][2]);
      TSYS_ZoznamySedenia::Vopred(a.last(), {aZlozky[i]});
    }
  }
  // Read r asked ahead besides, from the register's folders aZlozky; kept lists'
  // answers are not sent.
  void Dalsie(const TSYS_Connection::TRead& r, const QList<int>& aZlozky) {
    a.append(r);
    TSYS_ZoznamySedenia::Vopred(r, aZlozky);
  }
  // The reads of a form's choice (CitaniaVolby) asked ahead, to travel with the
  // look-up's trip; the cards and prices they read are no kept list.
  void Volby(const QList<TSYS_Connection::TRead>& aVolby) {
    if (aVolby.isEmpty())
      return;
    SYS_ConnectionForm->SQLConnect.ReadAhead(aVolby);
    a += aVolby;
  }
};

// Najblizsi's read: of the records of sFrom, the one whose column sColumn ("refer" or
// "nazov", as the editor's field name allows) begins most like sText.
TSYS_Connection::TRead CitanieNajblizsieho(const QString& sFrom, TSYS_Params params, const QString& sColumn,
                                           const QString& sText) {
  params.Set(QStringLiteral("ciselnik_najblizsi"), sText);
  const QString c = QStringLiteral("coalesce(subjekty.") + sColumn + QStringLiteral(", '')");
  const QString t = QStringLiteral("cast(:ciselnik_najblizsi AS text)");
  const QString sPoradie =
      QStringLiteral(" ORDER BY (SELECT max(n) FROM generate_series(0, length(%2)) n "
                     "WHERE lower(left(%1, n)) = lower(left(%2, n))) DESC, "
                     "(lower(%1) >= lower(%2)) DESC, "
                     "CASE WHEN lower(%1) >= lower(%2) THEN lower(%1) END, lower(%1) DESC LIMIT 1")
          .arg(c, t);
  return {QStringLiteral("SELECT subjekty.cislo_subjektu") + sFrom + sPoradie, params, {}, {}};
}

// The colours of a lookup editor that may not be changed.
QColor GrayText() { return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText); }

} // namespace

TSYS_PickSubjekt& SYS_PickSubjekt() {
  static TSYS_PickSubjekt f = [](int, const QString&, const TSYS_Params&, bool, bool, int) {
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
    return -1;
  };
  return f;
}

TSYS_OpenSubjekt& SYS_OpenSubjekt() {
  static TSYS_OpenSubjekt f = [](int) { SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !")); };
  return f;
}

TSYS_CitaniaOknaVyberu& SYS_CitaniaOknaVyberu() {
  static TSYS_CitaniaOknaVyberu f = [](int, int) { return QList<TSYS_Connection::TRead>{}; };
  return f;
}

TSYS_Connection::TRead CitanieCislaVztahu(int nTrieda, const QString& sAtribut) {
  return {QStringLiteral("SELECT cislo_vztahu FROM ksz.vztahy WHERE trieda = :trieda AND lower(atribut) = lower(:atribut) "
                         "ORDER BY cislo_vztahu LIMIT 1"),
          {{QStringLiteral("trieda"), nTrieda}, {QStringLiteral("atribut"), sAtribut}}, {}, {}};
}

TSYS_Connection::TRead CitanieZloziekVztahu(int nVztah) {
  return {QStringLiteral("SELECT cislo_zlozky FROM ksz.vztahy_zlozky WHERE cislo_vztahu = :vztah ORDER BY cislo_zlozky"),
          {{QStringLiteral("vztah"), nVztah}}, {}, {}};
}

TSYS_Connection::TRead CitaniePodlaObdobiaZlozky(int nZlozka) {
  return {QStringLiteral("SELECT t.podla_obdobia FROM ksz.zlozky z JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                         "WHERE z.cislo_zlozky = :zlozka"),
          {{QStringLiteral("zlozka"), nZlozka}}, {}, {}};
}

QList<std::pair<QString, bool>> VyberyOkna(const QWidget& w) {
  QList<std::pair<QString, bool>> a;
  for (TSYS_ButtonEdit* pEdit : w.findChildren<TSYS_ButtonEdit*>()) {
    const TLookupField lookup = ParseLookupField(pEdit->Link().FieldName());
    const TSYS_DataSet* pDataSet = pEdit->Link().DataSet();
    if (lookup.bLookup && pDataSet && !a.contains(std::pair{lookup.sPrefix, IsPolozka(pDataSet)}))
      a.append({lookup.sPrefix, IsPolozka(pDataSet)});
  }
  return a;
}

int FindCisloVztahu(int nTrieda, const QString& sAtribut, bool bZoznamySedenia) {
  const TSYS_Connection::TRead r = CitanieCislaVztahu(nTrieda, sAtribut);
  const TSYS_Result v = bZoznamySedenia ? TSYS_ZoznamySedenia::Citaj(r) : SYS_ConnectionForm->SQLConnect.Exec(r);
  return v.RowCount() > 0 && !v.Value(0, 0).isNull() ? v.Value(0, 0).toInt() : -1;
}

// ---- base form

TSYS_BaseForm::TSYS_BaseForm(QWidget* pParent) : QDialog(pParent) {
  setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}

TSYS_Result TSYS_BaseForm::CitajZoznam(const TSYS_Connection::TRead& r, const QList<int>& aZlozky) const {
  return bZoznamySedenia ? TSYS_ZoznamySedenia::Citaj(r, aZlozky) : SYS_ConnectionForm->SQLConnect.Exec(r);
}

// ---- where the user types

bool TSYS_BaseForm::JeEditovatelne(const QWidget* p) {
  if (!p || !p->isVisible() || !p->isEnabled() || !(p->focusPolicy() & Qt::TabFocus))
    return false;
  const auto* pEditor = dynamic_cast<const TSYS_DataEditor*>(p);
  if (!pEditor || !const_cast<TSYS_DataEditor*>(pEditor)->Link().CanModify())
    return false;
  const auto* pRiadok = qobject_cast<const QLineEdit*>(p);
  return !pRiadok || !pRiadok->isReadOnly();
}

QWidget* TSYS_BaseForm::PrveEditovatelne(const QWidget* pOblast,
                                         const std::function<bool(const QWidget*)>& bVybrany) const {
  QWidget* pPrvy = const_cast<TSYS_BaseForm*>(this);
  for (QWidget* p = pPrvy->nextInFocusChain(); p && p != pPrvy; p = p->nextInFocusChain())
    if (pOblast->isAncestorOf(p) && bVybrany(p))
      return p;
  return nullptr;
}

// ---- the window on its screen

bool TSYS_BaseForm::event(QEvent* e) {
  const bool bVysledok = QDialog::event(e);
  if (e->type() == QEvent::Show && !e->spontaneous() && isWindow())
    NaObrazovku();
  return bVysledok;
}

QMargins TSYS_BaseForm::Ram() const {
  const QRect ram = frameGeometry(), vnutro = geometry();
  if (ram != vnutro)
    return {vnutro.left() - ram.left(), vnutro.top() - ram.top(), ram.right() - vnutro.right(),
            ram.bottom() - vnutro.bottom()};
  if (windowFlags() & Qt::FramelessWindowHint)
    return {};
  const int nOkraj = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  const int nTitul = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  return {nOkraj, nTitul + nOkraj, nOkraj, nOkraj};
}

QSize TSYS_BaseForm::NajvacsiaVelkost() const {
  const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!pScreen)
    return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QMargins ram = Ram();
  const QRect plocha = pScreen->availableGeometry();
  return {plocha.width() - ram.left() - ram.right(), plocha.height() - ram.top() - ram.bottom()};
}

void TSYS_BaseForm::NaObrazovku() {
  const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!pScreen)
    return;
  const QSize najviac = NajvacsiaVelkost();
  const int dx = std::max(0, width() - najviac.width()), dy = std::max(0, height() - najviac.height());
  if (dx > 0 || dy > 0) {
    if (!layout()) {
      QAbstractScrollArea* pTelo = nullptr;
      for (auto* p : findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
        if (!pTelo || p->width() * p->height() > pTelo->width() * pTelo->height())
          pTelo = p;
      if (pTelo) {
        const QRect telo = pTelo->geometry();
        for (QWidget* p : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (p == pTelo || p->isWindow())
            continue;
          p->move(p->x() - (p->x() > telo.right() ? dx : 0), p->y() - (p->y() > telo.bottom() ? dy : 0));
        }
        pTelo->resize(std::max(telo.width() - dx, 1), std::max(telo.height() - dy, 1));
      }
    }
    const QSize velkost(width() - dx, height() - dy);
    setMinimumSize(minimumSize().boundedTo(velkost));
    resize(velkost);
  }
  // The frame's top left corner is the window's position.
  const QMargins ram = Ram();
  const QRect plocha = pScreen->availableGeometry();
  const int nSirka = width() + ram.left() + ram.right(), nVyska = height() + ram.top() + ram.bottom();
  move(std::max(plocha.left(), std::min(x(), plocha.right() + 1 - nSirka)),
       std::max(plocha.top(), std::min(y(), plocha.bottom() + 1 - nVyska)));
}

void TSYS_BaseForm::FormCreate() {
  sFilterCiselnik.clear();
  filterParams = {};
  for (QWidget* pWidget : findChildren<QWidget*>()) {
    if (auto* pDate = qobject_cast<TSYS_DBDateEdit*>(pWidget)) {
      pDate->SetDayStepping(true);
      continue;
    }
    auto* pEdit = qobject_cast<TSYS_ButtonEdit*>(pWidget);
    if (!pEdit)
      continue;
    const QString sField = pEdit->Link().FieldName();
    if (ParseLookupField(sField).bLookup)
      WireLookup(pEdit);
    else if (sField.toUpper() == QStringLiteral("NAZOV"))
      WireTextPicker(pEdit, QStringLiteral("nazov"));
    else if (sField.toUpper() == QStringLiteral("TEXT_R"))
      WireTextPicker(pEdit, QStringLiteral("text_r"));
  }
}

void TSYS_BaseForm::WireLookup(TSYS_ButtonEdit* pEdit) {
  disconnect(pEdit, nullptr, this, nullptr); // handlers set earlier are replaced
  connect(pEdit, &TSYS_ButtonEdit::Pick, this, [this, pEdit] { Pick(pEdit); });
  connect(pEdit, &TSYS_ButtonEdit::Clear, this, [this, pEdit] { ClearLookup(pEdit); });
  connect(pEdit, &TSYS_ButtonEdit::Open, this, [this, pEdit] { OpenLinked(pEdit); });
  connect(pEdit, &TSYS_ButtonEdit::Exit, this, [this, pEdit] { Resolve(pEdit); });
  connect(pEdit, &QLineEdit::textEdited, this, [pEdit] { pEdit->Tag = 1; });
  pEdit->Tag = 0;
}

void TSYS_BaseForm::WireTextPicker(TSYS_ButtonEdit* pEdit, const QString& sColumn) {
  disconnect(pEdit, nullptr, this, nullptr);
  connect(pEdit, &TSYS_ButtonEdit::Pick, this, [this, pEdit, sColumn] { PickText(pEdit, sColumn); });
}

int TSYS_BaseForm::FGetCisloVztahu(const QString&, bool) { return -1; }

bool TSYS_BaseForm::BeforeCiselnik(const QString&) {
  sFilterCiselnik.clear();
  filterParams = {};
  sFilterTrieda.clear();
  sFilterZlozka.clear();
  bPredchadzajuce = false;
  return true;
}

void TSYS_BaseForm::AfterCiselnik(const QString&, int) {}
void TSYS_BaseForm::AfterClearCiselnik(const QString&) {}
QList<TSYS_Connection::TRead> TSYS_BaseForm::CitaniaVolby(const QString&, const TSYS_Connection::TRead&) { return {}; }

// As Tab gives it: the editor's text is selected, so what the user types next
// replaces it (a proposed code that fills the editor's length would take no key).
void TSYS_BaseForm::VSetFocus(QWidget* pControl) {
  if (!pControl || !isVisible() || !pControl->isEnabled())
    return;
  const bool bMalFokus = pControl->hasFocus();
  pControl->setFocus(Qt::TabFocusReason);
  // Focus that enters selects the text as Tab does; an editor that had the focus
  // already (the form opened on it) selects it too, so that what is typed replaces a
  // proposed value all the same.
  if (auto* pRiadok = qobject_cast<QLineEdit*>(pControl); pRiadok && bMalFokus)
    pRiadok->selectAll();
}

void TSYS_BaseForm::AddFilterCiselnik(const TSYS_ZaznamPopis& popis, const QString& sField,
                                      const QList<const TSYS_DataSet*>& aPolia) {
  for (const TSYS_ZaznamPopis::TFilter& f : popis.Filtre(sField)) {
    TSYS_Params params = f.params;
    for (const QString& sPole : f.aPolia) {
      const auto it = std::find_if(aPolia.begin(), aPolia.end(), [&](const TSYS_DataSet* p) { return p->FindField(sPole); });
      if (it == aPolia.end())
        throw EKolmar(QStringLiteral("Filter výberu %1 potrebuje pole %2, ktoré záznam nemá !").arg(sField, sPole));
      params.Set(sPole, (*it)->FindField(sPole)->Value());
    }
    AddFilterCiselnik(f.sFilter, params);
  }
}

void TSYS_BaseForm::AddFilterCiselnik(const QString& sFilter, const TSYS_Params& params) {
  sFilterCiselnik += sFilter;
  for (const auto& [sName, value] : params.Items())
    filterParams.Set(sName, value);
}

void TSYS_BaseForm::SetFilterTrieda(const QList<int>& aTriedy) { sFilterTrieda = IntArrayToSQLList(aTriedy); }
void TSYS_BaseForm::SetFilterZlozka(const QList<int>& aZlozky) { sFilterZlozka = IntArrayToSQLList(aZlozky); }

void TSYS_BaseForm::EnableCiselnik(TSYS_ButtonEdit* pEdit) {
  pEdit->Link().SetReadOnly(false);
  QPalette pal = pEdit->palette();
  const QPalette app = QApplication::palette();
  pal.setColor(QPalette::Text, app.color(QPalette::Active, QPalette::Text));
  pal.setColor(QPalette::Base, app.color(QPalette::Active, QPalette::Base));
  pEdit->setPalette(pal);
  pEdit->setFocusPolicy(Qt::StrongFocus);
}

void TSYS_BaseForm::DisableCiselnik(TSYS_ButtonEdit* pEdit) {
  pEdit->Link().SetReadOnly(true);
  QPalette pal = pEdit->palette();
  pal.setColor(QPalette::Text, GrayText());
  pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, QPalette::Button));
  pEdit->setPalette(pal);
  pEdit->setFocusPolicy(Qt::NoFocus);
}

void TSYS_BaseForm::PovolEditory(const QList<QWidget*>& aEditory, bool bPovolit) {
  for (QWidget* p : aEditory)
    if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p))
      bPovolit ? EnableCiselnik(pLookup) : DisableCiselnik(pLookup);
    else if (auto* pEditor = dynamic_cast<TSYS_DataEditor*>(p))
      pEditor->Link().SetReadOnly(!bPovolit);
}

bool TSYS_BaseForm::IsCiselnikEnabled(const TSYS_ButtonEdit* pEdit) {
  return !(pEdit->isReadOnly() && pEdit->palette().color(QPalette::Text) == GrayText());
}

TSYS_ButtonEdit* TSYS_BaseForm::FindLookupEditor(const QString& sName) const {
  for (TSYS_ButtonEdit* p : findChildren<TSYS_ButtonEdit*>())
    if (p->objectName().compare(sName, Qt::CaseInsensitive) == 0)
      return p;
  return nullptr;
}

TSYS_Connection::TRead TSYS_BaseForm::CitanieZloziek(int nVztah, const QList<int>& aOnly) const {
  QString sWhere = QStringLiteral(" WHERE (COALESCE(z.cislo_zlozky, 0) > 0) AND (ksz.zlozky.neponukat = 'N')");
  if (!aOnly.isEmpty())
    sWhere += QStringLiteral(" AND (ksz.zlozky.cislo_zlozky IN ") + IntArrayToSQLList(aOnly) + QStringLiteral(" )");
  if (!sFilterTrieda.isEmpty())
    sWhere += QStringLiteral(" AND (ksz.zlozky.trieda IN ") + sFilterTrieda + QStringLiteral(" )");
  if (!sFilterZlozka.isEmpty())
    sWhere += QStringLiteral(" AND (ksz.zlozky.cislo_zlozky IN ") + sFilterZlozka + QStringLiteral(" )");
  return {QStringLiteral("SELECT ksz.zlozky.cislo_zlozky, ksz.zlozky.nazov\n"
                         "  FROM ksz.zlozky\n"
                         "  LEFT OUTER JOIN ksz.vztahy_zlozky z ON z.cislo_vztahu = :cislo_vztahu "
                         "AND z.cislo_zlozky = ksz.zlozky.cislo_zlozky\n") +
              sWhere + QStringLiteral("\n ORDER BY ksz.zlozky.nazov"),
          {{QStringLiteral("cislo_vztahu"), nVztah}}, {}, {}};
}

int TSYS_BaseForm::ChooseZlozka(int nVztah, const QList<int>& aOnly) {
  const TSYS_Result r = CitajZoznam(CitanieZloziek(nVztah, aOnly));
  int nZlozka = 0;
  if (r.RowCount() == 1) {
    nZlozka = int(r.AsInteger(0, 0));
  } else if (r.RowCount() > 1) {
    QList<std::pair<int, QString>> a;
    for (int i = 0; i < r.RowCount(); ++i)
      a.append({int(r.AsInteger(i, 0)), r.AsString(i, 1)});
    TSYS_ZlozkyForm form(a);
    form.exec();
    nZlozka = form.Zlozka();
  }
  if (nZlozka < 1)
    throw EKolmar(QStringLiteral("Vzťah nemá nastavenú žiadnu cieľovú zložku !"));
  return nZlozka;
}

void TSYS_BaseForm::Pick(TSYS_ButtonEdit* pEdit) {
  TSYS_DataSet* pDataSet = pEdit->Link().DataSet();
  if (!pDataSet || pEdit->isReadOnly())
    return;
  const bool bPolozka = IsPolozka(pDataSet);
  if (bPolozka && pDataSet->IsEmpty() && pDataSet->State() == TDataSetState::Browse)
    return;
  const QString sPrefix = ParseLookupField(pEdit->Link().FieldName()).sPrefix;
  pEdit->deselect();
  try {
    // A pick is a field's entry as a typed code's exit is: what the form's hooks and
    // the filled editors read of the stored parameters comes from what the session
    // keeps, checked once for the record shown.
    const TSYS_ParametreSedenia::TPoleZaznamu parametre;
    const int nVztah = FGetCisloVztahu(sPrefix, bPolozka);
    if (!BeforeCiselnik(sPrefix))
      return;
    // The folder offer and the single-record check travel together, before the folder
    // is chosen. In a relation of several folders, where the session does not keep the
    // offer yet (its trip is due anyway), every folder's check goes with it: whichever
    // is chosen, its check costs no trip of its own. Later the offer is kept and only
    // the chosen folder's check is read, from what is kept. A folder whose listing by
    // year the session does not keep (the window asks it as it opens) is left out:
    // building its check would read it.
    TVopredLenTu vopred;
    if (bZoznamySedenia) {
      const QList<int> aVztahu = ZlozkyVztahu(nVztah);
      const bool bViac = aVztahu.size() > 1;
      bool bDrzatelne = false;
      QList<QList<TSYS_Connection::TRead>> aPoZlozkach;
      QList<int> aZlozky;
      if (!bViac || !TSYS_ZoznamySedenia::Drzane(CitanieZloziek(nVztah, {}), {}, &bDrzatelne))
        for (const int nZlozka : aVztahu) {
          if (bViac && !TSYS_ZoznamySedenia::Drzane(CitaniePodlaObdobiaZlozky(nZlozka), {}, &bDrzatelne))
            continue;
          aPoZlozkach.append(CitaniaJedinejZlozky(nVztah, {}, nZlozka, sFilterCiselnik, filterParams));
          aZlozky.append(nZlozka);
        }
      vopred.Zloziek(aPoZlozkach, aZlozky);
    }
    const int nZlozka = ChooseZlozka(nVztah, {});
    // What the form reads of the record picked travels with the list's windows, over
    // the rows they show, and is taken once the choice is made.
    const TSYS_StrankyZoznamu::TSVyberom sVolbami(
        [this, sPrefix](TSYS_Connection&, const TSYS_Connection::TRead& okno) { return CitaniaVolby(sPrefix, okno); });
    // A list closed without a choice (Esc) leaves the editor as it was.
    const int nCS = SelectSubjekt(nZlozka, sFilterCiselnik, false, filterParams);
    if (nCS >= 1)
      FillLookup(pDataSet, sPrefix, nCS);
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri výbere zložky !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_BaseForm::Resolve(TSYS_ButtonEdit* pEdit) {
  TSYS_DataSet* pDataSet = pEdit->Link().DataSet();
  if (!pDataSet || !pDataSet->Editing() || pEdit->text().trimmed().isEmpty() || pEdit->isReadOnly() || pEdit->Tag < 1)
    return;
  const TLookupField lookup = ParseLookupField(pEdit->Link().FieldName());
  const QString sText = pEdit->text();
  pEdit->deselect();
  try {
    const int nVztah = FGetCisloVztahu(lookup.sPrefix, IsPolozka(pDataSet));
    if (!BeforeCiselnik(lookup.sPrefix))
      return;
    // The typed text is a bound pattern whose wildcards and apostrophes match
    // themselves; the column is one of the two the field name allows.
    const QString sPattern = QLatin1Char('%') + EscapeLike(sText) + QLatin1Char('%');
    QString sOdkial = QStringLiteral(" FROM ksz.subjekty s "
                                     "JOIN ksz.vztahy_zlozky vz ON vz.cislo_zlozky = s.zlozka AND vz.cislo_vztahu = :vztah "
                                     "JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                                     "WHERE s.") +
                      lookup.sColumn + QStringLiteral(" ILIKE :text");
    if (!sFilterTrieda.isEmpty())
      sOdkial += QStringLiteral(" AND z.trieda IN ") + sFilterTrieda;
    if (!sFilterZlozka.isEmpty())
      sOdkial += QStringLiteral(" AND z.cislo_zlozky IN ") + sFilterZlozka;
    const QString sSql = QStringLiteral("SELECT DISTINCT s.zlozka") + sOdkial;
    // The search reads the register in the folders of the relation only.
    const QList<int> aVztahu = ZlozkyVztahu(nVztah);
    const QString sTextom = sFilterCiselnik + QStringLiteral(" AND (subjekty.") + lookup.sColumn +
                            QStringLiteral(" ILIKE :ciselnik_text)");
    TSYS_Params sTextomParams = filterParams;
    sTextomParams.Set(QStringLiteral("ciselnik_text"), sPattern);
    // The search alone, and the one read that may also name the nearest code.
    const TSYS_Connection::TRead samotne{sSql, {{QStringLiteral("vztah"), nVztah}, {QStringLiteral("text"), sPattern}}, {}, {}};
    TSYS_Connection::TRead hladanie = samotne;
    bool bSNajblizsim = false; // the search names the nearest code where no record holds the text
    TVopredLenTu vopred;
    // The reads of the choice in a relation's one folder travel with the search; a
    // guess the search belies costs only the reads sent, the choice below being made
    // from the answers as before.
    const int nJedina = bZoznamySedenia && aVztahu.size() == 1 ? aVztahu.first() : 0;
    if (nJedina > 0) {
      vopred.Jedinej(CitaniaJedinejZlozky(nVztah, aVztahu, nJedina, sTextom, sTextomParams), nJedina);
      // What the form reads after the choice, over the same candidates, goes too.
      vopred.Volby(CitaniaVolby(lookup.sPrefix, vopred.a[2]));
    }
    // The relation's folders read whole where they are small, with the first look-up
    // in them: every code typed after, found or not, is answered without a trip until
    // a folder's stamp moves. A long folder is searched by the server, the nearest
    // code asked with the search, so that a code no record holds costs that one trip.
    // The class and folder limits are the server search's own.
    QList<TSYS_CelaZlozka> aCele;
    if (bZoznamySedenia && !aVztahu.isEmpty() && sFilterTrieda.isEmpty() && sFilterZlozka.isEmpty()) {
      QList<TSYS_Connection::TRead> aCitania;
      QList<std::optional<TSYS_Result>> aDrzane;
      bool bDrzatelne = true, bDlha = false;
      for (int i = 0; bDrzatelne && i < aVztahu.size(); ++i) {
        TSYS_Params params = filterParams;
        const std::optional<TSYS_Connection::TRead> r =
            TSYS_CelaZlozka::Citanie(ZoznamZlozky(aVztahu[i], sFilterCiselnik, params), params);
        if (r)
          aDrzane.append(TSYS_ZoznamySedenia::Drzane(*r, {aVztahu[i]}, &bDrzatelne));
        bDrzatelne = bDrzatelne && r;
        if (r && aDrzane.last() && aDrzane.last()->RowCount() > TSYS_CelaZlozka::nNajviac)
          bDlha = true;
        if (r)
          aCitania.append(*r);
      }
      const bool bPrve = bDrzatelne && std::any_of(aDrzane.begin(), aDrzane.end(), [](const auto& d) { return !d; });
      if (bDrzatelne && (bDlha || bPrve)) {
        // In a relation's one folder the search names the nearest code too, in its
        // one statement, where no record of the folder holds the text.
        if (nJedina > 0) {
          TSYS_Params params = filterParams;
          const QString sFrom = ZoznamZlozky(nJedina, sFilterCiselnik, params);
          const TSYS_Connection::TRead najblizsi = CitanieNajblizsieho(sFrom, params, lookup.sColumn, sText);
          hladanie.sStatement = QStringLiteral("SELECT DISTINCT s.zlozka, NULL::integer AS najblizsi") + sOdkial +
                                QStringLiteral(" UNION ALL SELECT NULL, (") + najblizsi.sStatement +
                                QStringLiteral(") WHERE NOT EXISTS (SELECT 1") + sOdkial + QLatin1Char(')');
          for (const auto& [sNazov, v] : najblizsi.params.Items())
            hladanie.params.Set(sNazov, v);
          bSNajblizsim = true;
        }
        vopred.Dalsie(hladanie, aVztahu);
      }
      if (bDrzatelne && !bDlha) {
        try {
          for (int i = 0; i < aCitania.size(); ++i)
            if (!aDrzane[i])
              TSYS_ZoznamySedenia::Vopred(aCitania[i], {aVztahu[i]});
          for (int i = 0; i < aCitania.size(); ++i) {
            aCele.append(TSYS_CelaZlozka(aDrzane[i] ? *aDrzane[i] : TSYS_ZoznamySedenia::Citaj(aCitania[i], {aVztahu[i]})));
            if (!aCele.last().Cela()) {
              aCele.clear();
              break;
            }
          }
        } catch (const EDatabase&) {
          // A filter on columns of the overview the register lacks: the server's
          // search and the list decide, as without the folders' reads.
          aCele.clear();
        }
      }
    }
    const QString sBezTextu = sFilterCiselnik;
    const TSYS_Params bezTextu = filterParams;
    int nCS;
    if (!aCele.isEmpty()) {
      // The folders offered are those the server's search names: where any record
      // holds the text; with none, the relation's.
      QList<int> aZlozky;
      for (int i = 0; i < aVztahu.size(); ++i)
        if (aCele[i].Obsahuje(lookup.sColumn, sText))
          aZlozky.append(aVztahu[i]);
      const int nZlozka = ChooseZlozka(nVztah, aZlozky.isEmpty() && nJedina > 0 ? aVztahu : aZlozky);
      const TSYS_CelaZlozka& cela = aCele[std::max<qsizetype>(aVztahu.indexOf(nZlozka), 0)];
      AddFilterCiselnik(QStringLiteral(" AND (subjekty.") + lookup.sColumn + QStringLiteral(" ILIKE :ciselnik_text)"),
                        {{QStringLiteral("ciselnik_text"), sPattern}});
      const QList<int> aZhodne = aZlozky.isEmpty() ? QList<int>{} : cela.Zhodne(lookup.sColumn, sText);
      if (aZhodne.isEmpty())
        nCS = SelectSubjekt(nZlozka, sBezTextu, true, bezTextu, cela.Najblizsi(lookup.sColumn, sText));
      else if (aZhodne.size() == 1)
        nCS = cela.Cislo(aZhodne.first());
      else
        nCS = SelectSubjekt(nZlozka, sFilterCiselnik, false, filterParams);
      // The code and name of the record chosen came with the folder.
      if (const int i = cela.Riadok(nCS); i >= 0)
        TSYS_ZoznamySedenia::Videny(nCS, nZlozka, {cela.Riadky().AsString(i, 1), cela.Riadky().AsString(i, 2)});
      FillLookup(pDataSet, lookup.sPrefix, nCS);
      return;
    }
    TSYS_Result r;
    try {
      r = CitajZoznam(hladanie, aVztahu);
    } catch (const EDatabase&) {
      if (!bSNajblizsim)
        throw;
      // A filter the nearest code cannot be read under: the search alone, the list
      // deciding, as Najblizsi tells.
      bSNajblizsim = false;
      r = CitajZoznam(samotne, aVztahu);
    }
    QList<int> aZlozky;
    std::optional<int> najblizsi;
    for (int i = 0; i < r.RowCount(); ++i)
      if (!r.IsNull(i, 0))
        aZlozky.append(int(r.AsInteger(i, 0)));
      else if (bSNajblizsim)
        najblizsi = r.IsNull(i, 1) ? 0 : int(r.AsInteger(i, 1));
    // With no record holding the text the relation's folders are offered; those of a
    // relation of one folder are its one, as asked ahead.
    const int nZlozka =
        ChooseZlozka(nVztah, aZlozky.isEmpty() && bZoznamySedenia && aVztahu.size() == 1 ? aVztahu : aZlozky);
    // Without any record holding the text, the pick lists the whole folder (under
    // the descendant's filters) on the nearest code, not an empty list.
    AddFilterCiselnik(QStringLiteral(" AND (subjekty.") + lookup.sColumn + QStringLiteral(" ILIKE :ciselnik_text)"),
                      {{QStringLiteral("ciselnik_text"), sPattern}});
    // The folder lists none under the text exactly when its single-record read finds
    // none; that read is the choice's own, so one read answers both.
    const std::optional<TSYS_Result> zhodne =
        aZlozky.isEmpty() ? std::nullopt : Jediny(nZlozka, sFilterCiselnik, filterParams);
    if (aZlozky.isEmpty() || (zhodne && zhodne->RowCount() == 0)) {
      // The nearest code came with the search where no record of the folder holds
      // the text; where some do, none under the conditions, it is asked now.
      const int nNajblizsi = najblizsi ? *najblizsi : Najblizsi(nZlozka, sBezTextu, bezTextu, lookup.sColumn, sText).value_or(0);
      nCS = SelectSubjekt(nZlozka, sBezTextu, true, bezTextu, nNajblizsi);
    } else if (zhodne && zhodne->RowCount() == 1) {
      // The one record under the text is the choice SelectSubjekt would make from the
      // same read; asked once more, a read of a list the session does not keep (an
      // issue's materials with stock) would cost a trip of its own.
      nCS = int(zhodne->AsInteger(0, 0));
    } else {
      nCS = SelectSubjekt(nZlozka, sFilterCiselnik, false, filterParams);
    }
    FillLookup(pDataSet, lookup.sPrefix, nCS);
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri výbere zložky !"), ExceptionText(std::current_exception())));
  }
}

QString TSYS_BaseForm::ZoznamZlozky(int nZlozka, const QString& sFilter, TSYS_Params& params) const {
  QString sSql = TSYS_CelaZlozka::ZaciatokZoznamu();
  params.Set(QStringLiteral("ciselnik_zlozka"), nZlozka);
  const TSYS_Result podlaObdobia = CitajZoznam(CitaniePodlaObdobiaZlozky(nZlozka));
  if (podlaObdobia.RowCount() > 0 && podlaObdobia.AsString(0, 0) == QStringLiteral("A") && SYS_Global) {
    sSql += bPredchadzajuce ? QStringLiteral(" AND (subjekty.rok <= :ciselnik_rok)")
                            : QStringLiteral(" AND (subjekty.rok = :ciselnik_rok)");
    params.Set(QStringLiteral("ciselnik_rok"), SYS_Global->sRok.toInt());
  }
  return sSql + sFilter;
}

std::optional<int> TSYS_BaseForm::Najblizsi(int nZlozka, const QString& sFilter, const TSYS_Params& params, const QString& sColumn,
                             const QString& sText) const {
  TSYS_Params all = params;
  const QString sFrom = ZoznamZlozky(nZlozka, sFilter, all);
  const TSYS_Connection::TRead r = CitanieNajblizsieho(sFrom, all, sColumn, sText);
  try {
    const TSYS_Result v = CitajZoznam(r, {nZlozka});
    return v.RowCount() > 0 && !v.Value(0, 0).isNull() ? v.Value(0, 0).toInt() : 0;
  } catch (const EDatabase&) {
    // A filter on columns of the overview the register lacks: the list decides.
    return std::nullopt;
  }
}

QList<int> TSYS_BaseForm::ZlozkyVztahu(int nVztah) const {
  QList<int> a;
  const TSYS_Result vz = CitajZoznam(CitanieZloziekVztahu(nVztah));
  for (int i = 0; i < vz.RowCount(); ++i)
    a.append(int(vz.AsInteger(i, 0)));
  return a;
}

QList<TSYS_Connection::TRead> TSYS_BaseForm::CitaniaJedinejZlozky(int nVztah, const QList<int>& aOnly, int nJedina,
                                                                  const QString& sFilter, const TSYS_Params& params) const {
  return {CitanieZloziek(nVztah, aOnly), CitanieTriedyPrehladu(nJedina), CitanieJedineho(nJedina, sFilter, params)};
}

TSYS_Connection::TRead TSYS_BaseForm::CitanieJedineho(int nZlozka, const QString& sFilter, const TSYS_Params& params) const {
  TSYS_Params all = params;
  const QString sFrom = ZoznamZlozky(nZlozka, sFilter, all);
  return {QStringLiteral("SELECT subjekty.cislo_subjektu, subjekty.refer, subjekty.nazov") + sFrom + QStringLiteral(" LIMIT 2"),
          all, {}, {}};
}

std::optional<TSYS_Result> TSYS_BaseForm::Jediny(int nZlozka, const QString& sFilter, const TSYS_Params& params) const {
  const TSYS_Connection::TRead r = CitanieJedineho(nZlozka, sFilter, params);
  std::optional<TSYS_Result> found;
  try {
    found = CitajZoznam(r, {nZlozka});
  } catch (const EDatabase&) {
    return std::nullopt;
  }
  // The choice's code and name came with it: filling the editors costs no trip.
  if (bZoznamySedenia && found->RowCount() == 1)
    TSYS_ZoznamySedenia::Videny(int(found->AsInteger(0, 0)), nZlozka, {found->AsString(0, 1), found->AsString(0, 2)});
  return found;
}

void TSYS_BaseForm::FillLookup(TSYS_DataSet* pDataSet, const QString& sField, int nCS) {
  if (nCS < 1 && !pDataSet->Editing())
    return;
  EnsureEditing(pDataSet);
  if (nCS >= 1)
    pDataSet->FieldByName(sField).SetAsInteger(nCS);
  else
    pDataSet->FieldByName(sField).SetValue(QVariant());
  for (const QString& sColumn : {QStringLiteral("refer"), QStringLiteral("nazov")}) {
    TSYS_ButtonEdit* pEdit = FindLookupEditor(QStringLiteral("DB") + sField + QLatin1Char('_') + sColumn);
    if (!pEdit)
      continue;
    TSYS_Field& field = pDataSet->FieldByName(sField + QLatin1Char('_') + sColumn);
    if (nCS < 1)
      field.SetValue(QVariant());
    else if (bZoznamySedenia) {
      const TSYS_ZoznamySedenia::TSubjekt subjekt = TSYS_ZoznamySedenia::Subjekt(nCS);
      field.SetAsString(sColumn == QStringLiteral("refer") ? subjekt.sRefer : subjekt.sNazov);
    } else
      field.SetAsString(sColumn == QStringLiteral("refer") ? GetReferSubjektu(nCS) : GetNazovSubjektu(nCS));
    pEdit->Link().Refresh();
    pEdit->Tag = 0;
  }
  AfterCiselnik(sField, nCS);
}

void TSYS_BaseForm::ClearLookup(TSYS_ButtonEdit* pEdit) {
  TSYS_DataSet* pDataSet = pEdit->Link().DataSet();
  if (!pDataSet || pEdit->isReadOnly())
    return;
  const QString sPrefix = ParseLookupField(pEdit->Link().FieldName()).sPrefix;
  try {
    EnsureEditing(pDataSet);
    pDataSet->FieldByName(sPrefix).SetValue(QVariant());
    for (const QString& sColumn : {QStringLiteral("refer"), QStringLiteral("nazov")}) {
      if (TSYS_ButtonEdit* p = FindLookupEditor(QStringLiteral("DB") + sPrefix + QLatin1Char('_') + sColumn)) {
        pDataSet->FieldByName(sPrefix + QLatin1Char('_') + sColumn).SetValue(QVariant());
        p->Link().Refresh();
        p->Tag = 0;
      }
    }
    AfterClearCiselnik(sPrefix);
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TSYS_BaseForm::OpenLinked(TSYS_ButtonEdit* pEdit) {
  TSYS_DataSet* pDataSet = pEdit->Link().DataSet();
  if (!pDataSet || !pDataSet->Active())
    return;
  const QString sPrefix = ParseLookupField(pEdit->Link().FieldName()).sPrefix;
  try {
    const TSYS_Field* pField = pDataSet->FindField(sPrefix);
    const int n = pField && !pField->IsNull() ? pField->AsInteger() : 0;
    if (n < 1) {
      Pick(pEdit);
      return;
    }
    SYS_OpenSubjekt()(n);
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri otvorení naviazaného záznamu !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_BaseForm::PickText(TSYS_ButtonEdit* pEdit, const QString& sColumn) {
  TSYS_DataSet* pDataSet = pEdit->Link().DataSet();
  if (!pDataSet || pEdit->isReadOnly())
    return;
  try {
    TSYS_Field& field = pDataSet->FieldByName(pEdit->Link().FieldName());
    const QVariant old = field.Value();
    QString sTable;
    for (const QString& sLine : pDataSet->SQL)
      if (sLine.contains(QStringLiteral("FROM"))) {
        sTable = sLine.trimmed().section(QLatin1Char(' '), -1);
        break;
      }
    TSYS_TextForm form;
    const QString sCondition = sColumn == QStringLiteral("nazov")
                                   ? QStringLiteral("(COALESCE(s.nazov, '') <> :text_stary)")
                                   : QStringLiteral("(COALESCE(text_r, '') <> :text_stary)");
    const QString sChosen = form.Enter(sColumn, CheckedIdentifier(sTable), sCondition,
                                       {{QStringLiteral("text_stary"), pEdit->text()}}) == QDialog::Accepted
                                ? form.Chosen()
                                : QString();
    if (!sChosen.isEmpty()) {
      EnsureEditing(pDataSet);
      field.SetAsString(sChosen);
      pEdit->setFocus();
    } else if (pDataSet->Editing()) {
      field.SetValue(old);
    }
    pEdit->Link().Refresh();
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

TSYS_Connection::TRead TSYS_BaseForm::CitanieTriedyPrehladu(int nZlozka) { return CitanieTriedyZlozky(nZlozka); }

int TSYS_BaseForm::SelectSubjekt(int nZlozka, const QString& sFilter, bool bVzdyUkaz, const TSYS_Params& params,
                                 int nNaZazname) {
  try {
    // The single-record check below lists the folder by year or not: whether it does
    // travels with the class's read.
    TVopredLenTu vopred;
    if (bZoznamySedenia && !bVzdyUkaz)
      vopred.Jedno(CitaniePodlaObdobiaZlozky(nZlozka));
    const TSYS_Result r = CitajZoznam(CitanieTriedyPrehladu(nZlozka));
    if (r.RowCount() == 0) {
      SYS_Error->SetFail(QStringLiteral("Zložka č. %1 neexistuje v databáze !").arg(nZlozka));
      return -1;
    }
    if (!bVzdyUkaz) {
      // A single record under the filter is taken without a window. The count sees
      // the register only: a filter on other columns of the overview leaves the
      // choice to the search window.
      const std::optional<TSYS_Result> found = Jediny(nZlozka, sFilter, params);
      if (found && found->RowCount() == 1)
        return int(found->AsInteger(0, 0));
    }
    return SYS_PickSubjekt()(nZlozka, sFilter, params, bPredchadzajuce, bVzdyUkaz, nNaZazname);
  } catch (const EAbort&) {
    return -1;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otvorení zložky %1 !").arg(nZlozka),
                                ExceptionText(std::current_exception())));
    return -1;
  }
}

// ---- folder choice

TSYS_ZlozkyForm::TSYS_ZlozkyForm(const QList<std::pair<int, QString>>& aZlozky, QWidget* pParent)
    : QDialog(pParent), aZlozky(aZlozky), pGrid(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Výber zložky"));
  resize(296, 313);
  auto* pLayout = new QVBoxLayout(this);
  pGrid->setObjectName(QStringLiteral("Grid"));
  for (const auto& [nZlozka, sNazov] : aZlozky)
    pGrid->addItem(sNazov);
  pGrid->setCurrentRow(0);
  auto* pOk = new QPushButton(QStringLiteral("OK"), this);
  pOk->setObjectName(QStringLiteral("btnOK"));
  pLayout->addWidget(pGrid);
  pLayout->addWidget(pOk);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(pGrid, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int TSYS_ZlozkyForm::Zlozka() const {
  const int n = pGrid->currentRow();
  return n >= 0 && n < aZlozky.size() ? aZlozky[n].first : 0;
}

void TSYS_ZlozkyForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    accept(); // the caller reads the current row however the dialog closes
    return;
  }
  QDialog::keyPressEvent(e);
}
