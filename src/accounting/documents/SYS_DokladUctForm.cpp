/*
 * Connects the window of an accounting document with its record: the form registers itself as the
 * record's view, so that a save can open the manual-VAT and currency dialogs and get the amounts
 * back through references. Mode changes of the header and of the line meet in ObdobieRezimu, which
 * draws the VAT period while browsing and empties it otherwise. During the notices after a save it
 * only remembers the mode, and OznamPoUlozeni draws once at the end. The manual-VAT switch is one
 * character per form in a global parameter, found by the form's object name.
 */
#include "accounting/documents/SYS_DokladUctForm.h"

#include "accounting/documents/UCT_DPHRucneForm.h"
#include "accounting/documents/UCT_Kurz.h"
#include "accounting/documents/UCT_Kurz1Form.h"
#include "accounting/documents/UCT_Kurz2Form.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_PravidlaDPH.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QScopeGuard>
#include <utility>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int nTriedaBanky = 22;

// The document forms that have a position in dph_rucne, in its order.
const QStringList& FormyRucneDPH() {
  // The index here is the position in the stored parameter, so a new form belongs at the end; a
  // change of order would give the stored switches to other forms. The names are in capitals
  // because PoziciaRucneDPH compares the name in capitals.
  static const QStringList a{QStringLiteral("UCT_BANKAFORM"),   QStringLiteral("UCT_POKLADNAFORM"),
                             QStringLiteral("UCT_VSTDANFORM"),  QStringLiteral("UCT_POSPREDFORM"),
                             QStringLiteral("UCT_EZAVFORM"),    QStringLiteral("UCT_EZAVINEFORM"),
                             QStringLiteral("UCT_EPOHFORM"),    QStringLiteral("UCT_EPOHINEFORM"),
                             QStringLiteral("UCT_JUINTERNEFORM"), QStringLiteral("UCT_VYSDANFORM"),
                             QStringLiteral("UCT_PRIJPREDFORM")};
  return a;
}

} // namespace

// The base gets a record of TUCT_DokladUctZaznam or of a class derived from it in either case,
// which is what makes the static_cast in DokladUct valid.
TSYS_DokladUctForm::TSYS_DokladUctForm(QWidget* pParent, std::unique_ptr<TUCT_DokladUctZaznam> p)
    : TSYS_DokladForm(pParent, p ? std::move(p) : std::make_unique<TUCT_DokladUctZaznam>()) {
  DokladUct().pPohladUct = this;
  setWindowTitle(QStringLiteral("Účtovné doklady"));
  lblDan = AddLabel(QStringLiteral("lblDan"), QStringLiteral("Daň. obd.:"), 70);
  QFont font = lblDan->font();
  font.setBold(true);
  lblDan->setFont(font);
  lblObdobie = AddLabel(QStringLiteral("lblObdobie"), QStringLiteral("september 2004"), 120);
  lblUzavrete = AddLabel(QStringLiteral("lblUzavrete"), QStringLiteral("( uzavreté )"), 80);
  lblDodatocne = AddLabel(QStringLiteral("lblDodatocne"), QStringLiteral("DODATOČNÉ"), 90);
  lblDodatocne->setStyleSheet(QStringLiteral("color: red"));
  mniVypocet = FormMenu->addMenu(QStringLiteral("Úprava &DPH"));
  mniVypocet->setObjectName(QStringLiteral("mniVypocet"));
  mniRucne = mniVypocet->addAction(QStringLiteral("&Ručne"));
  mniRucne->setObjectName(QStringLiteral("mniRucne"));
  mniRucne->setCheckable(true);
  // Ctrl+D stays the line's delete.
  mniRucne->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  connect(mniRucne, &QAction::triggered, this, [this] { mniRucneClick(); });
}

// The record was handed to the base, whose destructor runs after this one, so it must not keep a
// pointer to a form that is already gone.
TSYS_DokladUctForm::~TSYS_DokladUctForm() { DokladUct().pPohladUct = nullptr; }

// UCT_PokladnaForm is found at index 1 and gives 2; an unknown name gives -1 + 1 = 0, which
// callers take as no position.
int TSYS_DokladUctForm::PoziciaRucneDPH(const QString& sFormName) {
  return int(FormyRucneDPH().indexOf(sFormName.toUpper())) + 1;
}

// The switch decides whether the line's save asks for its split, not whether the save
// may go on: inside the save's transaction it comes from the parameters the save's first
// trip checked, without a row lock of its own (a statement each line).
bool TSYS_DokladUctForm::JeRucneDPH() const {
  const int n = PoziciaRucneDPH(objectName());
  // Position 2 of "0100" reads the character at index 1, "1", and the switch is on. A value too
  // short gives an empty string, which counts as off.
  return n > 0 && SYS_Global->GetGlobalVarBezZamku(SYS_Global->sgDPHRucne).mid(n - 1, 1) == QLatin1String("1");
}

void TSYS_DokladUctForm::mniRucneClick() {
  const int n = PoziciaRucneDPH(objectName());
  if (!bVizualny || n == 0)
    return;
  // A stored value shorter than the table reads its missing positions as "0".
  QString s = SYS_Global->GetGlobalVar(SYS_Global->sgDPHRucne).leftJustified(FormyRucneDPH().size(), QLatin1Char('0'));
  // The new state comes from the stored value and not from the menu's mark, which Qt has already
  // toggled when triggered arrives. The setChecked below brings the mark in line with what was
  // stored, and does not emit triggered again.
  const bool bZapnute = s[n - 1] != QLatin1Char('1');
  s[n - 1] = bZapnute ? QLatin1Char('1') : QLatin1Char('0');
  SYS_Global->SetGlobalVar(SYS_Global->sgDPHRucne, s);
  mniRucne->setChecked(bZapnute);
}

void TSYS_DokladUctForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  // This empties the hook in the record, so a descendant that sets it must do so after calling
  // this method.
  FPrepocetMien = nullptr;
  // The object name decides here, so it has to be set before FormCreate runs.
  mniVypocet->menuAction()->setVisible(PoziciaRucneDPH(objectName()) > 0);
  // Only the editors that exist at this moment are found; a DATUM_KURZU editor created later would
  // not fill the rate.
  for (TSYS_DBDateEdit* p : findChildren<TSYS_DBDateEdit*>()) {
    if (p->Link().FieldName().compare(QLatin1String("DATUM_KURZU"), Qt::CaseInsensitive) != 0)
      continue;
    TSYS_FieldLink::OnLeave(*p->Link().DataSet(), p->Link().FieldName(), this,
                            [this, p] { DatumKurzuExit(p, p->Link().FieldName()); });
  }
}

void TSYS_DokladUctForm::showEvent(QShowEvent* e) {
  TSYS_DokladForm::showEvent(e);
  // Stands before the return below, so that the mark is refreshed even when no record is open.
  mniRucne->setChecked(JeRucneDPH());
  // The mode of the record held, again: a form used from code set neither the period
  // labels nor the editors that depend on the database. A line in edit puts the
  // header in edit too. Then the mode of the line held, whose editors depend on the
  // period labels.
  if (e->spontaneous() || !Hlavicka.Active())
    return;
  // States other than Browse and Insert are announced as "E". Show events from the window system,
  // such as restoring a minimised window, do not get here and leave the editors as they are.
  OznamRezim(Hlavicka.State() == TDataSetState::Browse   ? QStringLiteral("B")
             : Hlavicka.State() == TDataSetState::Insert ? QStringLiteral("I")
                                                         : QStringLiteral("E"));
  if (Polozka.Active())
    OznamRezimPolozky();
}

void TSYS_DokladUctForm::DatumKurzuExit(QWidget* pEditor, const QString& sField) {
  if (!bVizualny || (Hlavicka.State() != TDataSetState::Edit && Hlavicka.State() != TDataSetState::Insert))
    return;
  TSYS_Field& datum = Hlavicka.FieldByName(sField);
  Currency nKurz, nPocet;
  // The rate and the number of units are taken from the same lookup and stored together, for the
  // currency of the header and the date just left.
  if (GetKurz(Hlavicka.FieldByName(QStringLiteral("MENA")).AsInteger(), datum.AsDate(), nKurz, nPocet, false)) {
    Hlavicka.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(nKurz);
    Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(nPocet);
    return;
  }
  // Without a rate, the date goes together with the old rate and count, so that they do not stay
  // beside a date they do not belong to. The focus returns for another date.
  datum.Clear();
  Hlavicka.FieldByName(QStringLiteral("KURZ")).Clear();
  Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).Clear();
  pEditor->setFocus();
}

void TSYS_DokladUctForm::ObdobieRezimu(const QString& sRezim) {
  if (!bVizualny)
    return;
  // Each notice overwrites the mode kept before it, so only the last one counts when the save's
  // notices are over.
  if (bOznamyPoUlozeni) {
    oRezimObdobia = sRezim;
    return;
  }
  if (sRezim == QLatin1String("B"))
    ZobrazObdobie();
  else
    VyprazdniObdobie();
}

void TSYS_DokladUctForm::OznamPoUlozeni() {
  {
    bOznamyPoUlozeni = true;
    // The guard lowers the flag even when a notice throws; otherwise later mode changes would only
    // be remembered and the labels would stop following them.
    const auto koniec = qScopeGuard([this] { bOznamyPoUlozeni = false; });
    TSYS_DokladForm::OznamPoUlozeni();
  }
  // Runs after the block above, because with the flag still raised ObdobieRezimu would only store
  // the mode again. The exchange empties the memory, so a later save without a notice draws
  // nothing.
  if (const std::optional<QString> o = std::exchange(oRezimObdobia, std::nullopt))
    ObdobieRezimu(*o);
}

void TSYS_DokladUctForm::RezimRamca(const QString& sRezim) { ObdobieRezimu(sRezim); }

void TSYS_DokladUctForm::FZaznamZobrazeny() {
  TSYS_DokladForm::FZaznamZobrazeny();
  // Calls VyprazdniObdobie directly, since ObdobieRezimu returns at once for a form not shown and
  // the sample texts of the constructor would remain.
  if (sMode == QLatin1String("I"))
    VyprazdniObdobie();
}

void TSYS_DokladUctForm::RezimPolozkyRamca(const QString& sRezim) { ObdobieRezimu(sRezim); }

bool TSYS_DokladUctForm::StrazRozuctovaneho(bool bPolozka) {
  if (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R"))
    return true;
  if (bPolozka) {
    sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                     "Pred opravou doklad najskôr stornujte !");
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                                    "Pred celkovou opravou doklad najskôr stornujte !"));
  return true;
}

void TSYS_DokladUctForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  // Goes on only for a real pick of the VAT rate in a document whose lines carry VAT.
  if (!dphRiadkov || nCS < 1 || sField.compare(QLatin1String("sadzba"), Qt::CaseInsensitive) != 0)
    return;
  DokladUct().NavrhniOdsek();
  // A rate that the check refuses for the document's date is taken out of the line again by
  // filling the lookup with 0.
  if (!KontrolaRokaDPH(Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate(), false))
    FillLookup(&Polozka, sField, 0);
}

void TSYS_DokladUctForm::VyprazdniObdobie() {
  for (QLabel* p : {lblDan, lblObdobie, lblUzavrete, lblDodatocne})
    p->clear();
}

// A bank statement's line has a VAT record of its own: the period shown is its line's.
// Another document's period is its first record's, which the closed-period check of the
// window reads outside a transaction too: that read serves both.
TSYS_Connection::TRead TSYS_DokladUctForm::CitanieObdobia() const {
  const int nDoklad = Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
  const bool bRiadok = nCislo_triedy == nTriedaBanky && Polozka.Active() && !Polozka.IsEmpty();
  // This read serves a document without a line of its own to show, and only outside a transaction;
  // otherwise the statement below is built.
  if (!bRiadok && !SYS_ConnectionForm->SQLConnect.InTransaction())
    return CitanieObdobiaDokladu(nDoklad);
  // Without a line the placeholder becomes empty and the lowest cislo_subjektu gives the
  // document's first record. ZobrazObdobie finds the columns by these aliases, so the read from
  // CitanieObdobiaDokladu must use the same names.
  TSYS_Connection::TRead r{QStringLiteral("SELECT dph_mesiac AS kolmar_mesiac, dph_rok AS kolmar_dph_rok, opravne AS "
                                          "kolmar_opravne FROM ksz.suma_dph WHERE prv_doklad = :doklad%1 "
                                          "ORDER BY cislo_subjektu LIMIT 1")
                               .arg(bRiadok ? QStringLiteral(" AND prv_riadok = :riadok") : QString()),
                           {{QStringLiteral("doklad"), nDoklad}},
                           {},
                           {}};
  // Set only when the text contains :riadok, so that the parameters match the statement.
  if (bRiadok)
    r.params.Set(QStringLiteral("riadok"), Polozka.FieldByName(QStringLiteral("RIADOK")).AsInteger());
  return r;
}

// The period the notice shows, read for the line just saved: the read the last notice
// made was of the line saved before it.
QList<TSYS_Connection::TRead> TSYS_DokladUctForm::CitaniaPoUlozeni() {
  QList<TSYS_Connection::TRead> a = TSYS_DokladForm::CitaniaPoUlozeni();
  // A form not shown draws no labels, so it asks for no read either.
  if (bVizualny && Hlavicka.Active())
    a.append(CitanieObdobia());
  return a;
}

void TSYS_DokladUctForm::ZobrazObdobie() {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(CitanieObdobia());
    // A document without a VAT record has no period, and the labels of the record shown before
    // must go.
    if (r.RowCount() == 0) {
      VyprazdniObdobie();
      return;
    }
    const auto pole = [&r](const char* s) { return r.AsString(0, r.Column(QString::fromLatin1(s))); };
    const QString sMesiac = pole("kolmar_mesiac").trimmed();
    const QString sRok = pole("kolmar_dph_rok");
    const bool bOpr = pole("kolmar_opravne") == QLatin1String("A");
    // The open period is looked up for the year of the VAT record, which need not be the working
    // year. A missing or unreadable value gives 0, and no month is below 0, so the comparison
    // closes nothing.
    const int nOtvorene = StrToIntDef(SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, sRok).trimmed(), 0);
    // The caption is set each time, because VyprazdniObdobie clears it along with the other
    // labels.
    lblDan->setText(QStringLiteral("Daň. obd.:"));
    lblDodatocne->setText(bOpr ? QStringLiteral("DODATOČNÉ") : QString());
    bool bUzavrete;
    // A leading zero marks a month, anything else a quarter. Quarters are compared as text by the
    // second and third character: a stored 103 against an open 106 compares "03" with "06" and is
    // closed. Months compare as numbers, so 5 against 6 is closed and 6 against 6 is open.
    if (!sMesiac.startsWith(QLatin1Char('0'))) {
      lblObdobie->setText(GetNazovStvrtroka(sMesiac) + QLatin1Char(' ') + sRok);
      bUzavrete = sMesiac.mid(1, 2) < PadLeft(QString::number(nOtvorene), 3, QStringLiteral("0")).mid(1, 2);
    } else {
      lblObdobie->setText(GetNazovMesiaca(sMesiac.toInt()) + QLatin1Char(' ') + sRok);
      bUzavrete = sMesiac.toInt() < nOtvorene;
    }
    // The later test wins: a year of opening balances opens the period, a closed VAT year closes
    // it again, and a record marked opravne is shown as not closed whatever came before.
    if (JeRokPocStavu())
      bUzavrete = false;
    if (JeRokUzavretyDPH(nOtvorene))
      bUzavrete = true;
    if (bOpr)
      bUzavrete = false;
    lblUzavrete->setText(bUzavrete ? QStringLiteral("( uzavreté )") : QString());
  } catch (...) {
    // The labels are only information, so a failure is reported and not passed on to the show or
    // the notice that asked for them.
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri určovaní daňového obdobia !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_DokladUctForm::FRucneDPH(TRucneDPH& r) {
  TUCT_DPHRucneForm dialog(this);
  dialog.lblSumaCelkom->setText(QStringLiteral("Suma celkom ") + r.sMena + QLatin1Char(':'));
  dialog.bDphCerpanie = r.bCerpanie;
  dialog.chkTM->setEnabled(r.bCudzia);
  // With a zero rate there is no VAT amount to enter; the total and the base stay as the dialog
  // sets them.
  if (r.nSadzba == 0) {
    dialog.edtSumaDPH->setEnabled(false);
    dialog.edtSumaDPH_Upr->setEnabled(false);
  }
  dialog.Enter(r.nSadzba, r.cm.nCelkom, r.cm.nZaklad, r.cm.nDPH, r.cm.nUprDPH, r.tm.nCelkom, r.tm.nZaklad, r.tm.nDPH,
               r.tm.nUprDPH, r.sOdsek, r.dDatum, 2);
  // Reads the four amounts by field name; the suffix _TM picks the main-currency set. The values
  // in the braces must follow the order of the members of TSumy.
  const auto sumy = [&dialog](const QString& sTM) {
    return TSumy{dialog.Hodnota(QStringLiteral("SUMA_CELKOM") + sTM), dialog.Hodnota(QStringLiteral("SUMA_ZAKLAD") + sTM),
                 dialog.Hodnota(QStringLiteral("SUMA_DPH") + sTM), dialog.Hodnota(QStringLiteral("SUMA_DPH_UPR") + sTM)};
  };
  r.cm = sumy(QString());
  r.bUpravitTM = dialog.UpravitTM();
  // Unless the user chose to adjust the main currency, r.tm keeps the amounts the record passed
  // in.
  if (r.bUpravitTM)
    r.tm = sumy(QStringLiteral("_TM"));
}

bool TSYS_DokladUctForm::FPrepocet(const QString& sMena, Currency& nSumaCM, const Currency& nKurz,
                                   const Currency& nPocet, Currency& nSumaSK, int nParovy, bool bSumaCM) {
  TUCT_Kurz1Form dialog(this);
  // With bSumaCM false the foreign amount is shown but cannot be changed.
  dialog.edtSumaCM->setEnabled(bSumaCM);
  const bool bPrijate = dialog.Enter(sMena, nSumaCM, nKurz, nPocet, nSumaSK, nParovy) == QDialog::Accepted;
  // The amounts are written back whether or not the dialog was accepted, so the caller has to look
  // at the result before it uses them.
  nSumaCM = dialog.SumaCM();
  nSumaSK = dialog.SumaSK();
  return bPrijate;
}

bool TSYS_DokladUctForm::FPrepocet2(const QString& sMena1, const QString& sMena2, Currency& nSumaCM1,
                                    const Currency& nKurz1, const Currency& nPocet1, Currency& nSumaCM2,
                                    const Currency& nPocet2, Currency& nSumaSK) {
  TUCT_Kurz2Form dialog(this);
  const bool bPrijate =
      dialog.Enter(sMena1, sMena2, nSumaCM1, nKurz1, nPocet1, nSumaCM2, nPocet2, nSumaSK) == QDialog::Accepted;
  // All three sums come back through the references, again regardless of the result; the rates and
  // counts are input only.
  nSumaCM1 = dialog.SumaCM();
  nSumaSK = dialog.SumaSK();
  nSumaCM2 = dialog.SumaCM2();
  return bPrijate;
}

void TSYS_DokladUctForm::NastavStlpceMeny(const QString& sMena, QWidget* pJednCena, QWidget* pJednCenaCM,
                                          QWidget* pSuma, QWidget* pSumaCM) {
  const QString sHlavna = SYS_Global->GetHlavnaMena();
  const auto popis = [](QWidget* p, const QString& sText) {
    // An editor without a caption label is passed over.
    if (QLabel* pStitok = TSYS_FormLayout::Stitok(p))
      pStitok->setText(sText + QLatin1Char(':'));
  };
  popis(pJednCena, QStringLiteral("Jedn. cena ") + sHlavna);
  popis(pJednCenaCM, QStringLiteral("Jedn. cena ") + sMena);
  popis(pSuma, QStringLiteral("Suma riadku ") + sHlavna);
  popis(pSumaCM, QStringLiteral("Suma riadku ") + sMena);
  // With EUR as the main currency, a document in CZK shows the pair captioned CZK and hides the
  // EUR pair; a document in EUR does the opposite. One pair is visible at a time.
  const bool bCudzia = sMena != sHlavna;
  for (QWidget* p : {pSumaCM, pJednCenaCM})
    TSYS_FormLayout::Zobraz(p, bCudzia);
  for (QWidget* p : {pSuma, pJednCena})
    TSYS_FormLayout::Zobraz(p, !bCudzia);
}
