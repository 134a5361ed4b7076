/*
 * Dialog that divides the paid base and VAT of a received invoice into a part that stays and a
 * part moved to another expense kind. The constructor adds the fields of tblParams and binds the
 * editors to them, and FInit fills them from the invoice's payments with a proposed percentage.
 * After that, a change of the percentage or of a moved sum reaches one of the three edt...Change
 * methods through OnFieldChange, which recomputes the dependent fields. bPocita is set while code
 * writes fields, so those writes do not start further recalculation. FBeforeOK checks the total
 * and the chosen kinds before the dialog is accepted.
 */
#include "invoices/received/FNC_JUPreuctNaklForm.h"

#include "invoices/received/UCT_RozdelenieVydavkov.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

using namespace SYS_Layout;
namespace R = UCT_RozdelenieVydavkov;

namespace {

// nZlozkaVydavkov limits both the kind lookups and the default kind read in FInit. nPercentoNavrh
// is the proposed moved share, which leaves 80 percent in place; FInit also uses it to find an
// existing internal document.
constexpr int nZlozkaVydavkov = 51, nPercentoNavrh = 20;

const QString sNevygenerovany = QStringLiteral("( interný doklad ešte nebol vygenerovaný )");
const QString sVygenerovany = QStringLiteral("( interný doklad už bol vygenerovaný )");

// Case is ignored because the lookup methods compare with lower-case names while the fields are
// added in upper case.
bool Je(const QString& sField, const char* s) { return sField.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; }

QLabel* Tucny(const QString& sText, QWidget* pParent) {
  auto* p = new QLabel(sText, pParent);
  QFont font = p->font();
  font.setBold(true);
  p->setFont(font);
  return p;
}

} // namespace

TFNC_JUPreuctNaklForm::TFNC_JUPreuctNaklForm() {
  setObjectName(QStringLiteral("FNC_JUPreuctNaklForm"));
  setWindowTitle(QStringLiteral("Rozdelenie výdavkov podľa §19 odsek 2"));
  // A chosen subject takes three fields: its number under the plain name, then _REFER and _NAZOV
  // for display. The druh lambda in FInit fills them together and builds the names with the same
  // suffixes.
  for (const char* s : {"DRUH_OVP_ZAKLAD", "DRUH_OVP_DPH", "DRUH_NEOVP_ZAKLAD", "DRUH_NEOVP_DPH", "INTERNY_DOKLAD"}) {
    const QString sPole = QString::fromLatin1(s);
    tblParams.AddField(sPole, TFieldType::Integer);
    tblParams.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParams.AddField(sPole + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }
  for (const char* s : {"NEOVP", "OVP"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Integer);
  // ZAKLAD, DPH and CELKOM hold what was paid, the other four the divided sums. edtNeovpChange
  // composes those names from ZAKLAD or DPH plus _OVP or _NEOVP, so the spelling must stay in
  // step.
  for (const char* s : {"ZAKLAD", "DPH", "CELKOM", "ZAKLAD_OVP", "DPH_OVP", "ZAKLAD_NEOVP", "DPH_NEOVP"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pPomer = new QGroupBox(QStringLiteral("  Rozdeliť v pomere  "), PanelClient);
  QWidget* pNeovp = nullptr;
  // OVP is read-only because it is derived as 100 less NEOVP. Two characters are enough for NEOVP,
  // which is held between 1 and 99.
  TSYS_FormLayout(pPomer, tblParams)
      .Row("Neovplyvňujúce základ dane:", Edit(QStringLiteral("NEOVP")).Dlzka(2).Do(pNeovp), "Ovplyvňujúce základ dane:",
           Edit(QStringLiteral("OVP")).ReadOnly());
  pNeovp->setObjectName(QStringLiteral("edtNeovp"));
  pKlient->addWidget(pPomer);

  auto* pSumy = new QGroupBox(QStringLiteral("  Rozdeliť sumy  "), PanelClient);
  auto* pMriezka = new QGridLayout(pSumy);
  auto* pPlatene = new QWidget(pSumy);
  TSYS_FormLayout(pPlatene, tblParams)
      .Row("Základ:", Calc(QStringLiteral("ZAKLAD")).ReadOnly())
      .Row("DPH:", Calc(QStringLiteral("DPH")).ReadOnly())
      .Row("Celkom:", Calc(QStringLiteral("CELKOM")).ReadOnly());
  // The headings start at 80 and 20 percent; edtNeovpChange rewrites them whenever the percentage
  // changes.
  lblOvp = Tucny(R::Nadpis(100 - nPercentoNavrh), pSumy);
  lblOvp->setObjectName(QStringLiteral("lblOvp"));
  lblNeovp = Tucny(R::Nadpis(nPercentoNavrh), pSumy);
  lblNeovp->setObjectName(QStringLiteral("lblNeovp"));
  auto* pOvp = new QWidget(pSumy);
  // The sums that stay cannot be edited, as they are the paid sum less the moved one.
  TSYS_FormLayout(pOvp, tblParams)
      .Row("", Calc(QStringLiteral("ZAKLAD_OVP")).ReadOnly())
      .Row("", Calc(QStringLiteral("DPH_OVP")).ReadOnly());
  auto* pOvpDruhy = new QWidget(pSumy);
  TSYS_FormLayout(pOvpDruhy, tblParams)
      .Row(Lookup(QStringLiteral("DRUH_OVP_ZAKLAD_REFER")), Lookup(QStringLiteral("DRUH_OVP_ZAKLAD_NAZOV")))
      .Row(Lookup(QStringLiteral("DRUH_OVP_DPH_REFER")), Lookup(QStringLiteral("DRUH_OVP_DPH_NAZOV")));
  auto* pPresun = new QWidget(pSumy);
  QWidget *pZaklad = nullptr, *pDPH = nullptr;
  // The moved sums stay editable, so the user may depart from the exact percentage, for instance
  // to settle a rounding difference.
  TSYS_FormLayout(pPresun, tblParams)
      .Row("", Calc(QStringLiteral("ZAKLAD_NEOVP")).Do(pZaklad))
      .Row("", Calc(QStringLiteral("DPH_NEOVP")).Do(pDPH));
  auto* pPresunDruhy = new QWidget(pSumy);
  TSYS_FormLayout(pPresunDruhy, tblParams)
      .Row(Lookup(QStringLiteral("DRUH_NEOVP_ZAKLAD_REFER")), Lookup(QStringLiteral("DRUH_NEOVP_ZAKLAD_NAZOV")))
      .Row(Lookup(QStringLiteral("DRUH_NEOVP_DPH_REFER")), Lookup(QStringLiteral("DRUH_NEOVP_DPH_NAZOV")));
  pZaklad->setObjectName(QStringLiteral("edtZakladNeovp"));
  pDPH->setObjectName(QStringLiteral("edtDPHNeovp"));
  // Column 0 holds the paid sums across three rows, column 1 what remains and column 2 what is
  // moved, with the sums above the expense kinds.
  pMriezka->addWidget(lblOvp, 0, 1, Qt::AlignHCenter);
  pMriezka->addWidget(lblNeovp, 0, 2, Qt::AlignHCenter);
  pMriezka->addWidget(pPlatene, 1, 0, 3, 1, Qt::AlignTop);
  pMriezka->addWidget(pOvp, 1, 1);
  pMriezka->addWidget(pPresun, 1, 2);
  pMriezka->addWidget(new QLabel(QStringLiteral("Zostatok na druhu výdavku:"), pSumy), 2, 1);
  pMriezka->addWidget(new QLabel(QStringLiteral("Preúčtovať na druh výdavku:"), pSumy), 2, 2);
  pMriezka->addWidget(pOvpDruhy, 3, 1);
  pMriezka->addWidget(pPresunDruhy, 3, 2);
  pKlient->addWidget(pSumy);

  auto* pDoklad = new QGroupBox(QStringLiteral("  Interný doklad  "), PanelClient);
  auto* pDokladRiadky = new QVBoxLayout(pDoklad);
  auto* pDokladPole = new QWidget(pDoklad);
  // The two editors are kept in members because FInit switches off their lookups.
  TSYS_FormLayout(pDokladPole, tblParams)
      .Row(Lookup(QStringLiteral("INTERNY_DOKLAD_REFER")).Do(DBInterny_doklad_refer),
           Lookup(QStringLiteral("INTERNY_DOKLAD_NAZOV")).Do(DBInterny_doklad_nazov));
  pDokladRiadky->addWidget(pDokladPole);
  lblStav = new QLabel(sNevygenerovany, pDoklad);
  lblStav->setObjectName(QStringLiteral("lblStav"));
  pDokladRiadky->addWidget(lblStav);
  pKlient->addWidget(pDoklad);

  auto* pOtazka = new QLabel(QStringLiteral("Nasledujúca funkcia preúčtuje neovplyvňujúcu čast výdavku interným "
                                            "dokladom. Skutočne chcete pokračovať?"),
                             PanelClient);
  pOtazka->setWordWrap(true);
  pKlient->addWidget(pOtazka);
  lblUpozornenie = Tucny(QStringLiteral("Upozornenie:"), PanelClient);
  lblUpozornenie->setStyleSheet(QStringLiteral("color: red;"));
  lblUpozornenia = new QLabel(PanelClient);
  lblUpozornenia->setObjectName(QStringLiteral("lblUpozornenia"));
  lblUpozornenia->setStyleSheet(QStringLiteral("color: red;"));
  // Both labels stay hidden until Upozorni has a message to show.
  for (QLabel* p : {lblUpozornenie, lblUpozornenia}) {
    p->setVisible(false);
    pKlient->addWidget(p);
  }
  pKlient->addStretch();

  // The three handlers write to tblParams themselves, and those writes arrive here again. Without
  // the bPocita test, setting ZAKLAD_NEOVP from the percentage would start edtZakladNeovpChange in
  // the middle of the calculation. Changes of other fields need no recalculation and fall through.
  tblParams.OnFieldChange = [this](TSYS_Field& f) {
    if (bPocita)
      return;
    const QString sPole = f.FieldName();
    if (Je(sPole, "NEOVP"))
      edtNeovpChange();
    else if (Je(sPole, "ZAKLAD_NEOVP"))
      edtZakladNeovpChange();
    else if (Je(sPole, "DPH_NEOVP"))
      edtDPHNeovpChange();
  };
  resize(760, 520);
}

// Finds the relation number of a lookup field by its plain name, without the _REFER or _NAZOV
// suffix. The result of the base call is not used, and a field outside the table gives -1.
int TFNC_JUPreuctNaklForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
  static const std::pair<const char*, int> aVztahy[] = {{"druh_ovp_zaklad", 159},
                                                        {"druh_ovp_dph", 170},
                                                        {"druh_neovp_zaklad", 364},
                                                        {"druh_neovp_dph", 367},
                                                        {"interny_doklad", 362}};
  for (const auto& [s, n] : aVztahy)
    if (Je(sField, s))
      return n;
  return -1;
}

// Narrows the list offered for the four expense kinds. A refusal by the base class ends the lookup
// before a filter is added.
bool TFNC_JUPreuctNaklForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  // The remaining base needs a kind with danzakl 'A' and the remaining VAT one with dph 'V', while
  // both moved sums need danzakl 'N'. Another field, such as the internal document, gets an empty
  // condition and no extra filter.
  const QString sPodmienka = Je(sField, "druh_ovp_zaklad") ? QStringLiteral(" AND d.danzakl = 'A'")
                             : Je(sField, "druh_ovp_dph")  ? QStringLiteral(" AND d.dph = 'V'")
                             : Je(sField, "druh_neovp_zaklad") || Je(sField, "druh_neovp_dph")
                                 ? QStringLiteral(" AND d.danzakl = 'N'")
                                 : QString();
  if (sPodmienka.isEmpty())
    return true;
  SetFilterZlozka({nZlozkaVydavkov});
  // A kind must be valid in the working year, where 0 or NULL leaves that end open. For 2024, a
  // kind from 2020 with no end passes, while one from 2025 or one ending in 2023 does not.
  // sPodmienka goes inside the EXISTS, whose bracket is closed after it.
  AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv d WHERE d.cislo_subjektu = "
                                   "subjekty.cislo_subjektu AND coalesce(d.platnost_od, 0) <= :druh_rok "
                                   "AND (coalesce(d.platnost_do, 0) = 0 OR d.platnost_do >= :druh_rok)") +
                        sPodmienka + QLatin1Char(')'),
                    {{QStringLiteral("druh_rok"), SYS_Global->sRok.toInt()}});
  return true;
}

// Messages add up, one to a row, so several warnings from FInit can stand side by side.
void TFNC_JUPreuctNaklForm::Upozorni(const QString& sText) {
  aUpozornenia << sText;
  lblUpozornenia->setText(aUpozornenia.join(QLatin1Char('\n')));
  lblUpozornenie->setVisible(true);
  lblUpozornenia->setVisible(true);
}

// Fills the form for the first subject of the list. Findings about the payments become warnings
// and leave the form usable, while a failed read makes the method return false.
bool TFNC_JUPreuctNaklForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  const auto druh = [&](const char* s, int nDruh) {
    const QString sPole = QString::fromLatin1(s);
    tblParams.FieldByName(sPole).SetAsInteger(nDruh);
    tblParams.FieldByName(sPole + QStringLiteral("_REFER")).SetAsString(GetReferSubjektu(nDruh));
    tblParams.FieldByName(sPole + QStringLiteral("_NAZOV")).SetAsString(GetNazovSubjektu(nDruh));
  };
  try {
    // value(0) gives 0 for an empty list instead of reading past its end.
    const int nFaktura = aSubjekty.value(0);
    const R::TUhrady u = R::Uhrady(nFaktura);
    // Holds back the change handlers while the sums are loaded one by one; otherwise setting NEOVP
    // would divide figures before loading is complete. The guard ends with the try block, and
    // edtNeovpChange then runs once on purpose.
    const QScopedValueRollback<bool> pocita(bPocita, true);
    tblParams.FieldByName("ZAKLAD").SetAsCurrency(u.nZaklad);
    tblParams.FieldByName("DPH").SetAsCurrency(u.nDPH);
    tblParams.FieldByName("CELKOM").SetAsCurrency(u.Celkom());
    tblParams.FieldByName("NEOVP").SetAsInteger(nPercentoNavrh);
    // An unpaid invoice is only warned about here; FBeforeOK is what refuses a zero total.
    if (u.Celkom() == Currency())
      Upozorni(QStringLiteral("Faktúra ešte nebola uhradená, nie je možné zistiť druhy výdavkov, ani základ a DPH !"));
    if (u.aDruhy.size() > 1)
      Upozorni(QStringLiteral("Na faktúru sú napárované úhrady s rôznymi druhmi výdavkov !"));
    // With several kinds among the payments, the first is proposed and the warning above tells the
    // user to check it.
    if (!u.aDruhy.isEmpty())
      druh("DRUH_OVP_ZAKLAD", u.aDruhy.first());
    // Without paid VAT its kinds stay empty, which FBeforeOK accepts as long as no VAT is moved.
    if (u.nDPH != Currency()) {
      // A failed read is reported by the lookup itself, which then finds no kind.
      const bool bZlyhanie = SYS_Error->Failed();
      const int nDruhDPH = GetDruhPVPreDPH(QStringLiteral("V"));
      // The flag is compared with its state before the lookup, so a failure set earlier is not
      // taken for one of this read.
      if (!bZlyhanie && SYS_Error->Failed())
        throw EAbort();
      if (nDruhDPH > 0)
        druh("DRUH_OVP_DPH", nDruhDPH);
    }
    if (u.nNeuhradene != Currency())
      Upozorni(QStringLiteral("Faktúra ešte nie je celkom uhradená !"));
    // The first kind of personal consumption the database gives.
    const TSYS_Result k = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT d.cislo_subjektu FROM ksz.ju_druhpv d JOIN ksz.subjekty s ON s.cislo_subjektu = "
                       "d.cislo_subjektu WHERE s.zlozka = :zlozka AND d.dp_typ = 'O' LIMIT 1"),
        {{QStringLiteral("zlozka"), nZlozkaVydavkov}});
    // One kind is proposed for both the moved base and the moved VAT, the latter only when VAT was
    // paid.
    if (k.RowCount() > 0) {
      druh("DRUH_NEOVP_ZAKLAD", int(k.AsInteger(0, 0)));
      if (u.nDPH != Currency())
        druh("DRUH_NEOVP_DPH", int(k.AsInteger(0, 0)));
    }
    // An existing internal document is recognised by its source invoice together with the name
    // built for the proposed percentage. The lowest number is taken if several match.
    const TSYS_Result d = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT h.cislo_subjektu FROM ksz.ju_interne_hlavicka h JOIN ksz.subjekty s "
                       "ON s.cislo_subjektu = h.cislo_subjektu WHERE h.prv_doklad = :f AND s.nazov = :nazov "
                       "ORDER BY h.cislo_subjektu LIMIT 1"),
        {{QStringLiteral("f"), nFaktura}, {QStringLiteral("nazov"), R::NazovDokladu(nPercentoNavrh, u.sRefer)}});
    if (d.RowCount() > 0) {
      druh("INTERNY_DOKLAD", int(d.AsInteger(0, 0)));
      lblStav->setText(sVygenerovany);
    }
  } catch (const EAbort&) {
    // No message is set here, because the lookup that led to EAbort has already reported its
    // failure.
    return false;
  } catch (...) {
    // Other exceptions become the reported error, so they do not leave the method.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  // The internal document is shown for information, so its two editors offer no list to choose
  // from.
  DisableCiselnik(DBInterny_doklad_refer);
  DisableCiselnik(DBInterny_doklad_nazov);
  // Makes the first division now that the paid sums and the percentage are in place.
  edtNeovpChange();
  return true;
}

// Recomputes both divided sums from the percentage. Moved sums typed in by hand are overwritten,
// since they are taken afresh from the paid ones.
void TFNC_JUPreuctNaklForm::edtNeovpChange() {
  const QScopedValueRollback<bool> pocita(bPocita, true);
  TSYS_Field& neovp = tblParams.FieldByName(QStringLiteral("NEOVP"));
  // Keeps a share on both sides: 0 becomes 1 and 150 becomes 99. The corrected number is written
  // back so that the editor shows what was used.
  const int p = std::clamp(neovp.AsInteger(), 1, 99);
  if (neovp.AsInteger() != p)
    neovp.SetAsInteger(p);
  tblParams.FieldByName(QStringLiteral("OVP")).SetAsInteger(100 - p);
  lblOvp->setText(R::Nadpis(100 - p));
  lblNeovp->setText(R::Nadpis(p));
  for (const char* s : {"ZAKLAD", "DPH"}) {
    const QString sPole = QString::fromLatin1(s);
    const Currency nPlatene = tblParams.FieldByName(sPole).AsCurrency();
    // The remainder is found by subtraction rather than from its own percentage, so the two parts
    // add up to the paid sum exactly: a share of 6.67 from 33.33 leaves 26.66.
    const Currency nPresun = R::Podiel(nPlatene, p);
    tblParams.FieldByName(sPole + QStringLiteral("_NEOVP")).SetAsCurrency(nPresun);
    tblParams.FieldByName(sPole + QStringLiteral("_OVP")).SetAsCurrency(nPlatene - nPresun);
  }
}

// Follows a moved base typed in by hand: 30 moved out of 100 paid leaves 70. The percentage, the
// headings and the VAT stay as they are.
void TFNC_JUPreuctNaklForm::edtZakladNeovpChange() {
  const QScopedValueRollback<bool> pocita(bPocita, true);
  tblParams.FieldByName(QStringLiteral("ZAKLAD_OVP"))
      .SetAsCurrency(tblParams.FieldByName(QStringLiteral("ZAKLAD")).AsCurrency() -
                     tblParams.FieldByName(QStringLiteral("ZAKLAD_NEOVP")).AsCurrency());
}

// Does the same for VAT, independently of the base.
void TFNC_JUPreuctNaklForm::edtDPHNeovpChange() {
  const QScopedValueRollback<bool> pocita(bPocita, true);
  tblParams.FieldByName(QStringLiteral("DPH_OVP"))
      .SetAsCurrency(tblParams.FieldByName(QStringLiteral("DPH")).AsCurrency() -
                     tblParams.FieldByName(QStringLiteral("DPH_NEOVP")).AsCurrency());
}

// Refuses to go on, with a reason, when nothing was paid or when a moved sum lacks one of its
// kinds.
bool TFNC_JUPreuctNaklForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  const auto n = [this](const char* s) { return tblParams.FieldByName(s).AsInteger(); };
  const auto c = [this](const char* s) { return tblParams.FieldByName(s).AsCurrency(); };
  if (c("CELKOM") == Currency()) {
    SYS_Error->SetFail(QStringLiteral("Celková suma pre rozdelenie výdavkov je nulová !"));
    return false;
  }
  // Moving a base needs both the kind it leaves and the kind it goes to; a number below 1 means
  // none was chosen. A moved base of zero needs neither.
  if (c("ZAKLAD_NEOVP") != Currency() && (n("DRUH_NEOVP_ZAKLAD") < 1 || n("DRUH_OVP_ZAKLAD") < 1)) {
    SYS_Error->SetFail(QStringLiteral("Pôvodný a nový druh výdavku pre sumu základu je povinný údaj !"));
    return false;
  }
  // VAT is tested apart from the base, so an invoice without moved VAT passes with its VAT kinds
  // empty.
  if (c("DPH_NEOVP") != Currency() && (n("DRUH_NEOVP_DPH") < 1 || n("DRUH_OVP_DPH") < 1)) {
    SYS_Error->SetFail(QStringLiteral("Pôvodný a nový druh výdavku pre sumu DPH je povinný údaj !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_JUPreuctNaklForm);
