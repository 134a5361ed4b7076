/*
 * Edits one bank account of an employee in a one-row data set kept by the dialog, apart from the
 * stored record. Nacitaj fills that row by a direct query and remembers in nSubj and nObj which
 * account record and which line it came from. OK commits the editors, checks number, bank and
 * IBAN, and then Uloz copies the row into the account record and saves it. Those two ids decide
 * whether saving edits a line, adds one or is refused, so a loading must come before any saving.
 */
#include "payroll/employees/MZD_MzdoveUdajeUcetForm.h"

#include "payroll/employees/MZD_UctyZaznam.h"

#include "codelists/money/CIS_BankoveSpojenie.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QGridLayout>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The bank pick of the employees' accounts.
constexpr int nVztahBanky = 92901;

// The dialog's fields and the columns of the account line they come from and go to.
struct TStlpec {
  const char *sPole, *sStlpec;
};
// The order is binding: Nacitaj takes entry i from result column i + 2, after the two ids. IBAN is
// entry 4 and so reads column 6. A new entry needs its column at the same place in the SELECT;
// Uloz goes by name and does not depend on the order.
constexpr TStlpec aStlpce[] = {{"CISLO_UCTU", "cislo_uctu"}, {"KOD_BANKY", "kod_banky"},
                               {"KOD_BANKY_REFER", "kod_banky_refer"}, {"KOD_BANKY_NAZOV", "kod_banky_nazov"},
                               {"IBAN", "iban"}, {"VARSYM", "varsym"}, {"SPECSYM", "specsym"},
                               {"POPIS_UCTU", "popis"}};

} // namespace

TMZD_MzdoveUdajeUcetForm::TMZD_MzdoveUdajeUcetForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(S("MZD_MzdoveUdajeUcetForm"));
  setWindowTitle(S("Bankový účet"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  tblUcet.AddField(S("CISLO_UCTU"), TFieldType::String, 17).DisplayLabel = S("Číslo účtu");
  tblUcet.AddField(S("KOD_BANKY"), TFieldType::Integer);
  tblUcet.AddField(S("KOD_BANKY_REFER"), TFieldType::String, 30).DisplayLabel = S("Kód banky");
  tblUcet.AddField(S("KOD_BANKY_NAZOV"), TFieldType::String, 40);
  tblUcet.AddField(S("IBAN"), TFieldType::String, 40).DisplayLabel = S("IBAN");
  tblUcet.AddField(S("VARSYM"), TFieldType::String, 10).DisplayLabel = S("Variabilný symbol");
  tblUcet.AddField(S("SPECSYM"), TFieldType::String, 10).DisplayLabel = S("Špecifický symbol");
  tblUcet.AddField(S("POPIS_UCTU"), TFieldType::String, 100).DisplayLabel = S("Popis účtu");
  tblUcet.CreateDataSet();

  auto* pPolia = new QWidget(this);
  TSYS_FormLayout(pPolia, tblUcet)
      .Row("Číslo účtu:", Edit(S("cislo_uctu")).Dlzka(17).Do(DBCislo_uctu))
      .Row("Kód banky:", Lookup(S("kod_banky_refer")).Do(DBKod_banky_refer), Lookup(S("kod_banky_nazov")))
      .Row("IBAN:", Edit(S("iban")).Do(DBIban))
      .Row("Variabilný symbol:", Edit(S("varsym")).Dlzka(10))
      .Row("Špecifický symbol:", Edit(S("specsym")).Dlzka(10))
      .Row("Popis účtu:", Edit(S("popis_uctu")).Dlzka(100));
  // The IBAN is typed in groups of four, the blanks not stored.
  NastavIbanEdit(DBIban);
  btnOK = new QPushButton(S("OK"), this);
  btnOK->setObjectName(S("btnOK"));
  btnZrus = new QPushButton(S("Cancel"), this);
  btnZrus->setObjectName(S("btnZrus"));
  auto* pGrid = new QGridLayout(this);
  pGrid->addWidget(pPolia, 0, 0, 1, 2);
  pGrid->addWidget(btnOK, 1, 0, Qt::AlignRight);
  pGrid->addWidget(btnZrus, 1, 1, Qt::AlignLeft);
  setMinimumWidth(560);
  connect(btnOK, &QPushButton::clicked, this, &TMZD_MzdoveUdajeUcetForm::btnOKClick);
  connect(btnZrus, &QPushButton::clicked, this, &TMZD_MzdoveUdajeUcetForm::btnZrusClick);
  FormCreate();
}

// The comparison ignores case because field names appear here in both upper and lower case. Any
// other field gets 0.
int TMZD_MzdoveUdajeUcetForm::FGetCisloVztahu(const QString& sField, bool) {
  return sField.compare(QLatin1String("kod_banky"), Qt::CaseInsensitive) == 0 ? nVztahBanky : 0;
}

// Returns true also when there is nothing to show. No account record leaves both ids 0, a record
// without a line of this code sets only nSubj, and a found line sets both. False means that the
// query or the filling threw an exception, which has been reported.
bool TMZD_MzdoveUdajeUcetForm::Nacitaj(int npPrac, const QString& spTyp, int npPorcis) {
  nPrac = npPrac;
  sTyp = spTyp;
  nPorcis = npPorcis;
  // Cleared before the query, so that a failed or empty loading cannot leave the ids of an earlier
  // employee for Uloz to write to.
  nSubj = nObj = 0;
  // One empty row, whatever an earlier loading left.
  tblUcet.Cancel();
  while (!tblUcet.IsEmpty())
    tblUcet.Delete();
  tblUcet.Append();
  try {
    // The code is tested in the join and not in WHERE, so the employee's record comes back even
    // when no line has that code, with nulls in the line's columns. If several lines share the
    // code, the one with the lowest riadok in the first record is taken.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        S("SELECT h.cislo_subjektu, p.cislo_objektu, p.cislo_uctu, p.kod_banky, b.refer, b.nazov, p.iban, p.varsym, "
          "p.specsym, p.popis FROM ksz.mzd_ucty_hlavicka h "
          "LEFT JOIN ksz.mzd_ucty_polozka p ON p.cislo_subjektu = h.cislo_subjektu AND p.kod = :kod "
          "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = p.kod_banky "
          "WHERE h.pracovnik = :prac ORDER BY h.cislo_subjektu, p.riadok LIMIT 1"),
        {{S("prac"), nPrac}, {S("kod"), Kod()}});
    if (r.RowCount() == 0)
      return true;
    nSubj = r.Value(0, 0).toInt();
    // A null line id means the record exists but the account does not; nObj stays 0 and saving
    // will add the line.
    if (r.Value(0, 1).isNull())
      return true;
    nObj = r.Value(0, 1).toInt();
    for (int i = 0; i < int(std::size(aStlpce)); ++i)
      tblUcet.FieldByName(S(aStlpce[i].sPole)).SetValue(r.Value(0, i + 2));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri načítaní údajov bankového účtu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// True says only that the dialog was shown: the result of exec() is dropped, so OK and Cancel look
// the same to the caller.
bool TMZD_MzdoveUdajeUcetForm::Enter(int npPrac, const QString& spTyp, int npPorcis) {
  if (!Nacitaj(npPrac, spTyp, npPorcis))
    return false;
  exec();
  return true;
}

// Judges the dialog's own row, not the stored line. A number made only of blanks counts as
// missing, and the bank must have a positive id.
bool TMZD_MzdoveUdajeUcetForm::MaUcet() const {
  return !tblUcet.FieldByName(S("CISLO_UCTU")).AsString().trimmed().isEmpty() &&
         tblUcet.FieldByName(S("KOD_BANKY")).AsInteger() > 0;
}

void TMZD_MzdoveUdajeUcetForm::btnOKClick() {
  // The commit has to come first, since both the check and Uloz read tblUcet and not the editors.
  if (!TSYS_FieldLink::CommitRecord(tblUcet))
    return;
  // On a refusal the callback reports the text, if there is one, and moves the focus to the bank
  // or the IBAN; every other field name leads to the account number.
  const bool bPlatny = TCIS_BankoveSpojenie{"CISLO_UCTU", "KOD_BANKY", "IBAN", true}.Skontroluj(
      tblUcet, [this](const QString& sText, const QString& sPole) {
        if (!sText.isEmpty())
          SYS_Error->SetFail(sText);
        const QString s = sPole.toUpper();
        VSetFocus(s == QLatin1String("KOD_BANKY_REFER") ? static_cast<QWidget*>(DBKod_banky_refer)
                  : s == QLatin1String("IBAN")          ? static_cast<QWidget*>(DBIban)
                                                        : static_cast<QWidget*>(DBCislo_uctu));
        return false;
      });
  // The dialog closes only when the check and the saving both succeed; otherwise the typed values
  // stay for correction.
  if (bPlatny && Uloz())
    accept();
}

bool TMZD_MzdoveUdajeUcetForm::Uloz() {
  try {
    TMZD_UctyZaznam ucty;
    ucty.Vytvor();
    // Without an account record there is nothing to attach the line to, and none is created here,
    // so saving for such an employee ends with this failure.
    if (nSubj < 1 || !ucty.FRetrieve(nSubj)) {
      SYS_Error->SetFail(S("Chyba pri načítaní údajov triedy bankového účtu !"));
      return false;
    }
    // A new line must be given its code, or the next loading would not find it. An existing line
    // was found by that code, so the code is left alone and only the other columns are
    // overwritten.
    if (nObj < 1) {
      if (!ucty.FResetPolozka())
        throw EKolmar(S("Uloženie záznamu nebolo úspešné !"));
      ucty.PoleRiadku("kod").SetAsString(Kod());
    } else {
      // The line may have been deleted since the loading. The exception, like the one above, is
      // caught at the end of this method and shown as a failed saving.
      if (!ucty.Polozka.Locate(S("cislo_objektu"), nObj))
        throw EKolmar(S("Riadok účtu nebol nájdený !"));
      ucty.Polozka.Edit();
    }
    for (const TStlpec& s : aStlpce)
      ucty.PoleRiadku(s.sStlpec).SetValue(tblUcet.FieldByName(S(s.sPole)).Value());
    if (!ucty.FUpdate(true)) {
      SYS_Error->SetFail(S("Chyba pri uložení údajov bankového účtu !"));
      return false;
    }
    // The IBAN the record built from the number and bank is shown.
    tblUcet.FieldByName(S("IBAN")).SetAsString(ucty.PoleRiadku("iban").AsString());
    // The id of the saved line is kept, so another saving without a new loading edits this line
    // instead of adding a second one under the same code.
    nObj = ucty.PoleRiadku("cislo_objektu").AsInteger();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri uložení údajov bankového účtu !"), ExceptionText(std::current_exception())));
    return false;
  }
}
