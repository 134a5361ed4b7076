/*
 * Lets the user split and correct the journal lines of one document directly in the caller's work
 * table. NaplnRefer must run before the dialog is shown: it fills the codes and remembers the
 * total and the values that new lines inherit. Each saved or deleted line makes Prepocitaj compare
 * the lines with that total, and the difference, kept in the one-row table tblNeroz, decides
 * whether a line may be added and whether OK is accepted. Potvrd then checks both sides of every
 * line. The table's own events drive the buttons and lookups, and done refuses to close during an
 * edit.
 */
#include "accounting/posting/UCT_RozuctovanieForm.h"

#include "accounting/posting/UCT_Uctovanie.h"
#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_Rozmer.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The account and the looked-up dimensions of a side, in the order of the work
// table's columns and of the dialog's rows.
QStringList Lookupy() {
  // Names are in upper case and without a side, so callers put "MD_" or "DAL_" before them. The
  // typed dimension is left out, as it has no _REFER column beside it.
  QStringList a{QStringLiteral("UCET")};
  for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky())
    if (!r.JeText())
      a << r.Pole().toUpper();
  return a;
}

// The dimensions in the order OK checks them.
const QList<TUCT_Rozmer>& Rozmery() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOTZPSK");
  return a;
}

// An appended line not yet saved counts as being edited, just like an opened one.
bool Uprava(const TSYS_DataSet& t) {
  return t.State() == TDataSetState::Edit || t.State() == TDataSetState::Insert;
}

} // namespace

TUCT_RozuctovanieForm::TUCT_RozuctovanieForm(TSYS_DataSet& tbl, QWidget* pParent)
    : TSYS_BaseForm(pParent), tblUctRiadok(tbl) {
  setObjectName(QStringLiteral("UCT_RozuctovanieForm"));
  // The undistributed amount sits in a table of its own so that an ordinary bound editor can show
  // it. The single row has to exist from the start, because Prepocitaj only edits it.
  tblNeroz.AddField(QStringLiteral("NEROZ"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblNeroz.CreateDataSet();
  tblNeroz.Append();
  tblNeroz.FieldByName(QStringLiteral("NEROZ")).SetAsCurrency(Currency(0));
  tblNeroz.Post();

  auto* pHlavny = new QVBoxLayout(this);
  DBGrid = new TSYS_Grid(this);
  DBGrid->setObjectName(QStringLiteral("DBGrid"));
  DBGrid->AddColumn(QStringLiteral("RIADOK"), QStringLiteral("R."), 40);
  DBGrid->AddColumn(QStringLiteral("MD_UCET_REFER"), QStringLiteral("Účet MD"), 80);
  DBGrid->AddColumn(QStringLiteral("MD_UTVAR_REFER"), QStringLiteral("Útvar MD"), 60);
  DBGrid->AddColumn(QStringLiteral("MD_OKRUH_REFER"), QStringLiteral("Okruh MD"), 60);
  DBGrid->AddColumn(QStringLiteral("MD_PARTNER_REFER"), QStringLiteral("Partner MD"), 80);
  DBGrid->AddColumn(QStringLiteral("DAL_UCET_REFER"), QStringLiteral("Účet DAL"), 80);
  DBGrid->AddColumn(QStringLiteral("DAL_UTVAR_REFER"), QStringLiteral("Útvar DAL"), 60);
  DBGrid->AddColumn(QStringLiteral("DAL_OKRUH_REFER"), QStringLiteral("Okruh DAL"), 60);
  DBGrid->AddColumn(QStringLiteral("DAL_PARTNER_REFER"), QStringLiteral("Partner DAL"), 80);
  DBGrid->AddColumn(QStringLiteral("SUMA"), QStringLiteral("Suma"), 90);
  DBGrid->AddColumn(QStringLiteral("DATUM"), QStringLiteral("Dátum"), 80);
  DBGrid->SetDataSet(&tblUctRiadok);
  pHlavny->addWidget(DBGrid, 1);

  auto* pNavigator = new QHBoxLayout;
  // The order must follow TAkcia, since a button's index is cast to the action: index 7 is "Uložiť
  // riadok" and becomes TAkcia::Uloz. A button inserted in one place only would shift every action
  // after it.
  const std::pair<const char*, QStyle::StandardPixmap> aTlacidla[] = {
      {"Prvý", QStyle::SP_MediaSkipBackward}, {"Predošlý", QStyle::SP_MediaSeekBackward},
      {"Ďalší", QStyle::SP_MediaSeekForward}, {"Posledný", QStyle::SP_MediaSkipForward},
      {"Nový riadok", QStyle::SP_FileDialogNewFolder}, {"Vymazať riadok", QStyle::SP_TrashIcon},
      {"Opraviť riadok", QStyle::SP_FileDialogDetailedView}, {"Uložiť riadok", QStyle::SP_DialogApplyButton},
      {"Zrušiť zmeny", QStyle::SP_DialogCancelButton}, {"Obnoviť", QStyle::SP_BrowserReload}};
  for (int i = 0; i < int(std::size(aTlacidla)); ++i) {
    auto* p = new QToolButton(this);
    p->setIcon(style()->standardIcon(aTlacidla[i].second));
    p->setToolTip(QString::fromUtf8(aTlacidla[i].first));
    connect(p, &QToolButton::clicked, this, [this, i] { Navigator(TAkcia(i)); });
    pNavigator->addWidget(p);
    aNavigator << p;
  }
  pNavigator->addStretch(1);
  pHlavny->addLayout(pNavigator);

  auto* pRiadok = new QWidget(this);
  // The map entry is created here and handed to Do by reference. References into a std::map stay
  // valid when more entries are added, which the following rows rely on.
  const auto lookup = [this](const QString& sPole) {
    return Lookup(sPole + QStringLiteral("_REFER")).Do(aLookupy[sPole]);
  };
  TSYS_FormLayout layout(pRiadok, tblUctRiadok);
  layout.Row("Riadok:", Edit("RIADOK").Do(DBRiadok), "Suma:", Calc("SUMA").Do(DBSuma), "Dátum:",
             Date("DATUM").Do(DBDatum));
  layout.Row("Účet:", lookup(QStringLiteral("MD_UCET")), "Účet:", lookup(QStringLiteral("DAL_UCET")));
  // Each dimension gets one row with the debit editor on the left and the credit one on the right.
  // There is one pointer a side for a typed dimension, so the dialog is built for a single one of
  // that kind.
  for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky()) {
    const QString s = r.Pole().toUpper();
    if (r.JeText())
      layout.Row(r.Popis(), Edit(QStringLiteral("MD_") + s).Dlzka(10).Do(DBMD_Parznak), r.Popis(),
                 Edit(QStringLiteral("DAL_") + s).Dlzka(10).Do(DBDAL_Parznak));
    else
      layout.Row(r.Popis(), lookup(QStringLiteral("MD_") + s), r.Popis(), lookup(QStringLiteral("DAL_") + s));
  }
  pHlavny->addWidget(pRiadok);

  auto* pSpodok = new QHBoxLayout;
  auto* pNeroz = new QWidget(this);
  TSYS_FormLayout(pNeroz, tblNeroz).Row("Nerozúčtovaná suma:", Calc("NEROZ").ReadOnly().Do(NerozSumaEdit));
  NerozSumaEdit->setObjectName(QStringLiteral("NerozSuma"));
  pSpodok->addWidget(pNeroz);
  pSpodok->addStretch(1);
  btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnZrus = new QPushButton(QStringLiteral("Zrušiť"), this);
  btnZrus->setObjectName(QStringLiteral("btnZrus"));
  connect(btnOk, &QPushButton::clicked, this, &TUCT_RozuctovanieForm::btnOkClick);
  connect(btnZrus, &QPushButton::clicked, this, &QDialog::reject);
  pSpodok->addWidget(btnOk);
  pSpodok->addWidget(btnZrus);
  pHlavny->addLayout(pSpodok);

  // Hooked up last, because the handlers use the grid, the buttons and the lookups created above.
  // From here on each move through the table, also one made by the loops below, reaches
  // ZaznamZmeneny.
  tblUctRiadok.OnStateChange = [this](TSYS_DataSet&) { StavZmeneny(); };
  tblUctRiadok.AfterScroll = [this](TSYS_DataSet&) { ZaznamZmeneny(); };
  resize(900, 560);
  FormCreate();
}

TUCT_RozuctovanieForm::~TUCT_RozuctovanieForm() {
  // The table belongs to the caller and outlives the dialog; handlers left in it would call into a
  // destroyed object.
  tblUctRiadok.OnStateChange = nullptr;
  tblUctRiadok.AfterScroll = nullptr;
}

TSYS_ButtonEdit* TUCT_RozuctovanieForm::LookupEdit(const QString& sPole) const {
  // Searched with find, as the map's index operator would add an empty entry for an unknown name.
  const auto it = aLookupy.find(sPole);
  return it == aLookupy.end() ? nullptr : it->second;
}

// Walks all lines once, turning subject numbers into the codes the editors show and adding up the
// total. That total stays fixed afterwards and is what every later split is measured against.
bool TUCT_RozuctovanieForm::NaplnRefer() {
  TSYS_DataSet& t = tblUctRiadok;
  try {
    nSumaCelkom = Currency(0);
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      for (const QString& sStrana : {QStringLiteral("MD_"), QStringLiteral("DAL_")})
        for (const QString& s : Lookupy()) {
          // Zero and negative numbers get an empty code, as only positive ones are looked up.
          const int nCislo = t.FieldByName(sStrana + s).AsInteger();
          t.FieldByName(sStrana + s + QStringLiteral("_REFER"))
              .SetAsString(nCislo > 0 ? GetReferSubjektu(nCislo) : QString());
        }
      t.Post();
      nSumaCelkom += t.FieldByName(QStringLiteral("SUMA")).AsCurrency();
      // These values are overwritten by each line, so the last one's remain. They serve as the
      // defaults of new lines, and dDatum also sets the month a line's date must fall in.
      nDoklad = t.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
      dDatum = t.FieldByName(QStringLiteral("DATUM")).AsDateTime();
      dD_Odovzd = t.FieldByName(QStringLiteral("D_ODOVZD")).AsDateTime();
      sPrevzaty = t.FieldByName(QStringLiteral("PREVZATY")).AsString();
      sTyp = t.FieldByName(QStringLiteral("TYP_RIADKU")).AsString();
      nMesiac = t.FieldByName(QStringLiteral("MESIAC")).AsInteger();
    }
    t.First();
    return true;
  } catch (...) {
    // A line left open by the failure is given up first, so the table is not left in the middle of
    // an edit.
    if (Uprava(t))
      t.Cancel();
    t.First();
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri naplnení referencií vzťahov účtovného záznamu !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// Reads the figure of the last Prepocitaj; an amount typed but not yet saved is not in it.
Currency TUCT_RozuctovanieForm::NerozSuma() const { return tblNeroz.FieldByName(QStringLiteral("NEROZ")).AsCurrency(); }

void TUCT_RozuctovanieForm::Prepocitaj() {
  TSYS_DataSet& t = tblUctRiadok;
  // The sum moves the cursor through the whole table, so the position is kept and restored, and
  // the user stays on the same line.
  const int nRec = t.RecNo();
  Currency nSuma;
  for (t.First(); !t.Eof(); t.Next())
    nSuma += t.FieldByName(QStringLiteral("SUMA")).AsCurrency();
  if (nRec > 0)
    t.SetRecNo(nRec);
  tblNeroz.Edit();
  // With a total of 100.00 and a line cut to 60.00 this gives 40.00; a second line of 40.00 brings
  // it back to 0. Lines that exceed the total make it negative, which blocks OK as well.
  tblNeroz.FieldByName(QStringLiteral("NEROZ")).SetAsCurrency(nSumaCelkom - nSuma);
  tblNeroz.Post();
}

void TUCT_RozuctovanieForm::Navigator(TAkcia nAkcia) {
  // Nothing raised by an action may leave the dialog's event loop.
  try {
    // EAbort ends the action silently; any other exception is shown as a message.
    Akcia(nAkcia);
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetInfo(ExceptionText(std::current_exception()));
  }
}

// Works in two passes: the first switch only decides whether the action may go on and returns if
// not, the second carries it out.
void TUCT_RozuctovanieForm::Akcia(TAkcia nAkcia) {
  TSYS_DataSet& t = tblUctRiadok;
  // The focus leaves the current editor before the table's state is read, so whatever that
  // triggers is already reflected in bUprava.
  VSetFocus(DBRiadok);
  const bool bUprava = Uprava(t);
  switch (nAkcia) {
  case TAkcia::Prvy:
  case TAkcia::Predosly:
  case TAkcia::Dalsi:
  case TAkcia::Posledny:
  case TAkcia::Vymaz:
    // Moving or deleting is ignored while a line is open; the user has to save or cancel it first.
    if (bUprava)
      return;
    break;
  case TAkcia::Novy:
    if (bUprava)
      return;
    // A new line needs something to distribute, so an existing line must first be reduced or
    // deleted.
    if (NerozSuma() == Currency(0)) {
      SYS_Error->SetInfo(QStringLiteral("Nerozúčtovaná suma sa rovná nule, nahrávanie riadkov nie je povolené !"));
      return;
    }
    VSetFocus(DBSuma);
    break;
  case TAkcia::Uloz: {
    if (!bUprava)
      return;
    const QDateTime d = t.FieldByName(QStringLiteral("DATUM")).AsDateTime();
    QString sChyba;
    // The date may differ from the document's only within its month: for a document of 15 March
    // 2024 the 31st passes, while 1 April 2024 and 15 March 2023 are refused. The line stays open
    // with the focus on the date.
    if (!d.isValid())
      sChyba = QStringLiteral("Dátum riadku je povinný údaj !");
    else if (d.date().month() != dDatum.date().month() || d.date().year() != dDatum.date().year())
      sChyba = QStringLiteral("Dátum riadku musí byť z mesiaca %1/%2 !")
                   .arg(dDatum.date().month())
                   .arg(dDatum.date().year());
    if (!sChyba.isEmpty()) {
      SYS_Error->SetInfo(sChyba);
      VSetFocus(DBDatum);
      return;
    }
    break;
  }
  // The remaining actions have no refusal message; those that depend on the table's state test it
  // in the second switch.
  default:
    break;
  }
  switch (nAkcia) {
  case TAkcia::Prvy: t.First(); break;
  case TAkcia::Predosly: t.Prior(); break;
  case TAkcia::Dalsi: t.Next(); break;
  case TAkcia::Posledny: t.Last(); break;
  case TAkcia::Novy:
    t.Append();
    // The hidden columns are copied from the document, as the user has no editor for them.
    // Accounts and amount stay empty for the user to fill in.
    t.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).SetAsInteger(nDoklad);
    t.FieldByName(QStringLiteral("RIADOK")).SetAsInteger(1);
    t.FieldByName(QStringLiteral("DATUM")).SetAsDateTime(dDatum);
    t.FieldByName(QStringLiteral("D_ODOVZD")).SetAsDateTime(dD_Odovzd);
    t.FieldByName(QStringLiteral("PREVZATY")).SetAsString(sPrevzaty);
    t.FieldByName(QStringLiteral("TYP_RIADKU")).SetAsString(sTyp);
    t.FieldByName(QStringLiteral("MESIAC")).SetAsInteger(nMesiac);
    break;
  case TAkcia::Vymaz:
    if (!t.IsEmpty())
      t.Delete();
    // Deleting releases the line's amount: the undistributed sum grows by it and a new line
    // becomes possible.
    Prepocitaj();
    break;
  case TAkcia::Oprav:
    if (!t.IsEmpty() && !bUprava)
      t.Edit();
    break;
  case TAkcia::Uloz:
    t.Post();
    // Counted only after Post, when the new amount is part of the line.
    Prepocitaj();
    break;
  case TAkcia::Zrus:
    if (bUprava)
      t.Cancel();
    break;
  case TAkcia::Obnov: break;
  }
}

// Takes the side as "MD" or "DAL" without the underscore, because the name also goes into the
// messages. Works on the current line and stops at the first missing value.
bool TUCT_RozuctovanieForm::KontrolaStrany(const QString& sStrana) {
  TSYS_DataSet& t = tblUctRiadok;
  const int nUcet = t.FieldByName(sStrana + QStringLiteral("_UCET")).AsInteger();
  if (nUcet <= 0) {
    SYS_Error->SetInfo(QStringLiteral("Strana ") + sStrana + QStringLiteral(" nemá vyplnený účet !"));
    VSetFocus(LookupEdit(sStrana + QStringLiteral("_UCET")));
    return false;
  }
  // The account decides which dimensions are needed, so it has to be checked before them.
  const QString sAnalytika = GetPovinnaAnalytika(nUcet);
  for (const TUCT_Rozmer& d : Rozmery()) {
    const QString sPole = sStrana + QLatin1Char('_') + d.Pole().toUpper();
    TSYS_Field& f = t.FieldByName(sPole);
    const bool bPrazdny = d.Prazdny(f);
    QWidget* pEditor = d.JeText() ? (sStrana == QLatin1String("MD") ? DBMD_Parznak : DBDAL_Parznak)
                                  : static_cast<QWidget*>(LookupEdit(sPole));
    if (d.JePovinny(sAnalytika)) {
      if (bPrazdny) {
        SYS_Error->SetInfo(QStringLiteral("Pre stranu ") + sStrana + QLatin1Char(' ') +
                           QString::fromUtf8(d.sNazovDialogu) + QStringLiteral(" je povinný údaj !"));
        VSetFocus(pEditor);
        return false;
      }
    } else if (!bPrazdny) {
      // A dimension the account does not ask for is removed at once and saved, without a message.
      // It stays removed even if a later check refuses OK.
      t.Edit();
      f.Clear();
      // The shown code goes together with the number, or the grid would still display a dimension
      // the line no longer has.
      if (!d.JeText())
        t.FieldByName(sPole + QStringLiteral("_REFER")).Clear();
      t.Post();
    }
  }
  return true;
}

void TUCT_RozuctovanieForm::btnOkClick() {
  try {
    Potvrd();
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetInfo(ExceptionText(std::current_exception()));
  }
}

void TUCT_RozuctovanieForm::Potvrd() {
  // Any difference, positive or negative, refuses OK before a single line is checked or changed.
  if (NerozSuma() != Currency(0)) {
    SYS_Error->SetInfo(QStringLiteral("Nerozúčtovaná suma sa nerovná nule !"));
    return;
  }
  TSYS_DataSet& t = tblUctRiadok;
  // On a refusal the cursor stays on the faulty line, so the editor that has the focus shows the
  // value to correct.
  for (t.First(); !t.Eof(); t.Next())
    if (!KontrolaStrany(QStringLiteral("MD")) || !KontrolaStrany(QStringLiteral("DAL")))
      return;
  t.First();
  accept();
}

void TUCT_RozuctovanieForm::done(int nResult) {
  // QDialog's accept and reject both end in done, so this one test covers OK, Zrušiť, Escape and
  // closing the window.
  if (Uprava(tblUctRiadok)) {
    SYS_Error->SetInfo(QStringLiteral("Pred ukončením treba najprv uložiť zmeny !"));
    return;
  }
  TSYS_BaseForm::done(nResult);
}

int TUCT_RozuctovanieForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  // The catalogue's relations 21 to 34: the looked-up columns of the debit side, then
  // of the credit side, the worker before the machine.
  static const QStringList aPolia = [] {
    QStringList a;
    for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")}) {
      a << sStrana + QStringLiteral("ucet");
      for (const TUCT_Rozmer& r : TUCT_Rozmer::Poradie(u"UOTPSK"))
        a << sStrana + r.Pole();
    }
    return a;
  }();
  // The position in the list gives the number: "md_ucet" is at 0 and gives 21, "dal_ucet" is at 7
  // and gives 28. Changing the order of the columns would therefore change the relations; fields
  // not listed are left to the base class.
  const int n = int(aPolia.indexOf(sField.toLower()));
  return n >= 0 ? 21 + n : TSYS_BaseForm::FGetCisloVztahu(sField, bPolozka);
}

// The activities offered are those of the line's unit of that side (none without a
// unit); the accounts offered are analytic ones.
bool TUCT_RozuctovanieForm::BeforeCiselnik(const QString& sField) {
  // A refusal by the base class stands, and no filter is added then.
  if (!TSYS_BaseForm::BeforeCiselnik(sField))
    return false;
  const QString s = sField.toLower();
  // The unit is taken from the same side as the activity, so debit and credit are filtered
  // independently. For accounts the filter below compares characters 4 to 6 of the code: "311..."
  // is left out, "311100" is offered.
  if (s == QLatin1String("md_okruh") || s == QLatin1String("dal_okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                                     "WHERE pol.cislo_subjektu = :rozuct_utvar AND "
                                     "pol.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("rozuct_utvar"),
                        tblUctRiadok.FieldByName(s.left(s.indexOf(QLatin1Char('_'))) + QStringLiteral("_UTVAR"))
                            .AsInteger()}});
  else if (s == QLatin1String("md_ucet") || s == QLatin1String("dal_ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

void TUCT_RozuctovanieForm::StavZmeneny() {
  // The lock applies only while the dialog is visible: NaplnRefer opens and saves every line
  // before that, and the grid and both buttons stay enabled throughout.
  const bool bVolne = !(Uprava(tblUctRiadok) && isVisible());
  DBGrid->setEnabled(bVolne);
  btnOk->setEnabled(bVolne);
  btnZrus->setEnabled(bVolne);
}

void TUCT_RozuctovanieForm::ZaznamZmeneny() {
  for (const QString& sStrana : {QStringLiteral("MD_"), QStringLiteral("DAL_")}) {
    TSYS_ButtonEdit* p = LookupEdit(sStrana + QStringLiteral("STROJ"));
    // A negative machine number does not come from the lookup, so the lookup is closed for that
    // line and opened again on the next one with zero or a positive number.
    if (p)
      tblUctRiadok.FieldByName(sStrana + QStringLiteral("STROJ")).AsInteger() < 0 ? DisableCiselnik(p)
                                                                                  : EnableCiselnik(p);
  }
}

namespace {

// The dialog of a single posting, as the posting engine shows it.
bool Rozuctuj(TSYS_DataSet& tblUctRiadok, const QString& sRefer) {
  TUCT_RozuctovanieForm dialog(tblUctRiadok);
  dialog.setWindowTitle(QStringLiteral("Rozúčtovanie dokladu ") + Uvodzovky(sRefer));
  // If the codes cannot be filled the dialog is not shown at all. The dialog writes straight into
  // the caller's table, so after false the lines may already differ from those passed in.
  return dialog.NaplnRefer() && dialog.exec() == QDialog::Accepted;
}

// Runs while static objects are initialised and hands the engine a function pointer, so the engine
// can open the dialog without knowing its class.
const bool bRozuctovanie = TUCT_Uctovanie::RegisterRozuctovanie(&Rozuctuj);

} // namespace
