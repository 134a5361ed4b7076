/*
 * Lays out a two-tab window about one record and fills its fields from the register tables.
 * SetCisloSubjektu reads the record, its class's period setting and both user names in one query,
 * then passes the folder number to SetZlozka, which fills the folder and class fields with a
 * second query. SetZlozka can also be called alone. Memo is public and gets no text here, so
 * whoever opens the window puts the SQL into it. An exception in either query ends in SYS_Error
 * and does not reach the caller.
 */
#include "system/ui/dialogs/SYS_ShowSQLForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Holds UTF-8 text as a plain char string, so it has to go through QString::fromUtf8 before use.
// Both loading methods share it as the beginning of their failure message.
const char* const sFailContext = "Chyba pri načítaní selectu pre zložku, chybové hlásenie: ";

// A null date gives an empty field instead of a formatted invalid date. Reads row 0 without
// checking that it exists, so the caller must know there is a row. 5 March 2024 14:07 comes out as
// "05.03.2024 14:07:00".
QString DateTimeText(const TSYS_Result& r, int nCol) {
  return r.IsNull(0, nCol) ? QString() : r.Value(0, nCol).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// A null number or one below 1 stands for the administrator, and the joined name is then not
// looked at. With 0 in nCislo the result is "Administrátor (sa)"; with 7 it is the text in column
// nNazov. Needs an existing row 0, like DateTimeText.
QString UserText(const TSYS_Result& r, int nCislo, int nNazov) {
  return r.IsNull(0, nCislo) || r.AsInteger(0, nCislo) < 1 ? QStringLiteral("Administrátor (sa)")
                                                           : r.AsString(0, nNazov);
}

} // namespace

TSYS_ShowSQLForm::TSYS_ShowSQLForm(QWidget* pParent)
    : TSYS_BaseForm(pParent), PageControlMain(new QTabWidget(this)), Memo(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("Informácie o zázname"));
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  auto* pVseobecne = new QWidget;
  pVseobecne->setObjectName(QStringLiteral("tsVseobecne"));
  auto* pForm = new QFormLayout(pVseobecne);
  // Adds a labelled read-only line to the form, so the order of the calls is the order on the
  // screen. Labels carry accents and are decoded as UTF-8; the object names are plain ASCII, for
  // which Latin-1 is enough.
  const auto Field = [&](const char* sLabel, const char* sName) {
    auto* p = new QLineEdit(pVseobecne);
    p->setObjectName(QString::fromLatin1(sName));
    p->setReadOnly(true);
    pForm->addRow(QString::fromUtf8(sLabel), p);
    return p;
  };
  edtID = Field("ID záznamu:", "edtID");
  edtRefer = Field("Referencia:", "edtRefer");
  edtNazov = Field("Názov:", "edtNazov");
  edtObdobie = Field("Obdobie:", "edtObdobie");
  edtPrehlad = Field("Číslo prehľadu:", "edtPrehlad");
  edtNazovPrehladu = Field("Názov prehľadu:", "edtNazovPrehladu");
  edtZlozka = Field("Číslo zložky:", "edtZlozka");
  edtNazovZlozky = Field("Názov zložky:", "edtNazovZlozky");
  auto* pHistoria = new QLabel(QStringLiteral("História"), pVseobecne);
  QFont bold = pHistoria->font();
  bold.setBold(true);
  pHistoria->setFont(bold);
  pForm->addRow(pHistoria);
  edtDatumVzniku = Field("Dátum vzniku:", "edtDatumVzniku");
  edtVytvoril = Field("Vytvoril:", "edtVytvoril");
  edtDatumZmeny = Field("Dátum poslednej zmeny:", "edtDatumZmeny");
  edtZmenil = Field("Zmenil:", "edtZmenil");
  PageControlMain->addTab(pVseobecne, QStringLiteral("Všeobecné"));
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* pSql = new QWidget;
  pSql->setObjectName(QStringLiteral("tsSQL"));
  (new QVBoxLayout(pSql))->addWidget(Memo);
  PageControlMain->addTab(pSql, QStringLiteral("Príkaz SQL"));
  auto* pOk = new QPushButton(QStringLiteral("OK"), this);
  pOk->setObjectName(QStringLiteral("btnOK"));
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(PageControlMain);
  pLayout->addWidget(pOk, 0, Qt::AlignRight);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
  // Comes last, when the widgets and layouts it may touch exist.
  FormCreate();
}

// The outer join keeps a folder without a class in the result. When no folder has the number, the
// four fields are emptied, so nothing of an earlier folder stays on show. If the query throws,
// they keep what they had.
void TSYS_ShowSQLForm::SetZlozka(int nZlozka) {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT z.cislo_zlozky, z.nazov AS nazov_zlozky, t.cislo_triedy, t.nazov AS nazov_triedy "
                       "FROM ksz.zlozky z LEFT OUTER JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                       "WHERE z.cislo_zlozky = :cislo_zlozky"),
        {{QStringLiteral("cislo_zlozky"), nZlozka}});
    const bool bRow = r.RowCount() > 0;
    // Columns are read by position: 0 and 1 are the folder's number and name, 2 and 3 the class's.
    // A change in the select list must be followed here.
    edtZlozka->setText(bRow ? r.AsString(0, 0) : QString());
    edtNazovZlozky->setText(bRow ? r.AsString(0, 1) : QString());
    edtPrehlad->setText(bRow ? r.AsString(0, 2) : QString());
    edtNazovPrehladu->setText(bRow ? r.AsString(0, 3) : QString());
  } catch (...) {
    SYS_Error->SetFail(QString::fromUtf8(sFailContext) + ExceptionText(std::current_exception()));
  }
}

void TSYS_ShowSQLForm::SetCisloSubjektu(int nCislo) {
  // Stays 0 when the record is not found or the query fails, and SetZlozka is then still called
  // with it.
  int nZlozka = 0;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT s.cislo_subjektu, s.refer, s.nazov, s.rok, s.zlozka, s.datum_vzniku, s.vytvoril, "
                       "s.datum_zmeny, s.zmenil, t.podla_obdobia, uv.plny_nazov AS vytvoril_nazov, "
                       "uz.plny_nazov AS zmenil_nazov "
                       "FROM ksz.subjekty s "
                       "LEFT OUTER JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                       "LEFT OUTER JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                       "LEFT OUTER JOIN ksz.uzivatelia uv ON uv.cislo_subjektu = s.vytvoril "
                       "LEFT OUTER JOIN ksz.uzivatelia uz ON uz.cislo_subjektu = s.zmenil "
                       "WHERE s.cislo_subjektu = :cislo_subjektu"),
        {{QStringLiteral("cislo_subjektu"), nCislo}});
    // An identifier of 0 or less counts as no record, the same as an empty result. The ID field
    // then shows -1 and the code and name are empty.
    const bool bExists = r.RowCount() > 0 && r.AsInteger(0, 0) > 0;
    edtID->setText(bExists ? r.AsString(0, 0) : QStringLiteral("-1"));
    edtRefer->setText(bExists ? r.AsString(0, 1) : QString());
    edtNazov->setText(bExists ? r.AsString(0, 2) : QString());
    // The year is shown only when the class keeps its records by period (podla_obdobia is "A").
    // The && binds before the ?:, so a missing record also gets "nie je nastavené". For example,
    // year 2024 in a class with "N" shows that text, not 2024.
    edtObdobie->setText(bExists && r.AsString(0, 9) == QStringLiteral("A") ? r.AsString(0, 3)
                                                                         : QStringLiteral("nie je nastavené"));
    if (bExists) {
      nZlozka = int(r.AsInteger(0, 4));
      // The user columns go in pairs, number and joined name: 6 with 10 for the creator, 8 with 11
      // for the last change. The names sit at the end of the select list, so a column inserted
      // before them shifts these numbers.
      edtDatumVzniku->setText(DateTimeText(r, 5));
      edtVytvoril->setText(UserText(r, 6, 10));
      edtDatumZmeny->setText(DateTimeText(r, 7));
      edtZmenil->setText(UserText(r, 8, 11));
    }
  } catch (...) {
    SYS_Error->SetFail(QString::fromUtf8(sFailContext) + ExceptionText(std::current_exception()));
  }
  // Stands outside the try block because SetZlozka handles its own exceptions, and so it also runs
  // after a failed register query.
  SetZlozka(nZlozka);
}
