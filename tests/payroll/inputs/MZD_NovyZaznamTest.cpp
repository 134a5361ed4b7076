#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/data/connection/SYS_Result.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The texts of the form's editors by the name of the editor a user sees (a line
// edit inside a lookup's editor counts as the lookup's).
QHash<QString, QString> Texty(QWidget& okno) {
  QHash<QString, QString> a;
  for (QLineEdit* p : okno.findChildren<QLineEdit*>()) {
    if (!p->isVisible())
      continue;
    QWidget* pEditor = p->objectName().isEmpty() ? p->parentWidget() : p;
    if (qobject_cast<QComboBox*>(pEditor) && pEditor->objectName().isEmpty())
      pEditor = pEditor->parentWidget();
    a.insert(pEditor->objectName(), p->text());
  }
  return a;
}

} // namespace

// A clerk has a record of each payroll list open and presses Alt+N, then types at
// once: what he typed is in the new record's first field he may type into. A form
// that offers no new record of its own (a month's input, a computation's result:
// they come with the employee or the run) is named with "-".
TEST(MZD_NovyZaznam, AltNPutsTheTypingIntoTheFirstField) {
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  const auto z = m.Zamestnanec(S("00001"));
  m.Zmluva(z, 1, S("001"), QDate(2020, 1, 1));
  m.MzdoveUdaje(z, 1, S("A"));
  const int nNp = m.Register(936, 2026, S("00001"));
  t.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:n, :p, 1, 3)"),
               {{S("n"), nNp}, {S("p"), z.nPracovnik}});
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));

  // Every class of the catalogue a payroll record form shows, with its first record
  // where it has one and its folder.
  const TSYS_Result r = t.owner.Exec(
      S("SELECT t.cislo_triedy, rtrim(t.trieda_form), (SELECT min(s.cislo_subjektu) FROM ksz.subjekty s "
        "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka WHERE z.trieda = t.cislo_triedy OR "
        "(z.cislo_zlozky IS NULL AND s.zlozka = t.cislo_triedy)), "
        "coalesce((SELECT min(cislo_zlozky) FROM ksz.zlozky WHERE trieda = t.cislo_triedy), t.cislo_triedy) "
        "FROM ksz.triedy t WHERE t.trieda_form LIKE 'TMZD%' ORDER BY 1"));
  QStringList aVysledky;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nTrieda = int(r.AsInteger(i, 0));
    const QString sForm = r.AsString(i, 1);
    if (!TSYS_SubjektRegistry::Instance().Contains(sForm))
      continue;
    SCOPED_TRACE(sForm.toStdString());
    t.prompter.aMessages.clear();
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(nTrieda, p)) << t.Messages().toStdString();
    // The record shown; a list without one shows the new record the clerk gave up.
    const int nZaznam = int(r.AsInteger(i, 2));
    if (nZaznam > 0)
      ASSERT_TRUE(p->FRetrieve(nZaznam)) << t.Messages().toStdString();
    else
      ASSERT_TRUE(p->FReset(int(r.AsInteger(i, 3))) && p->FCancel(false)) << t.Messages().toStdString();
    p->resize(1000, 700);
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    QString sVysledok = QString::number(nTrieda) + QLatin1Char(' ');
    if (!p->mniNovy->isEnabled() || !p->mniNovy->isVisible()) {
      aVysledky << sVysledok + QLatin1Char('-');
      p->hide();
      continue;
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Insert) << t.Messages().toStdString();
    const QHash<QString, QString> aPred = Texty(*p);
    for (const char c : {'1', '2'})
      QTest::keyClick(p->windowHandle(), c);
    QApplication::processEvents();
    const QHash<QString, QString> aPo = Texty(*p);
    QStringList aZmenene;
    for (auto it = aPo.cbegin(); it != aPo.cend(); ++it)
      if (it.value() != aPred.value(it.key()))
        aZmenene << it.key() + QLatin1Char('=') + it.value();
    aZmenene.sort();
    aVysledky << sVysledok + (aZmenene.isEmpty() ? S("nowhere") : aZmenene.join(QLatin1Char(',')));
    p->hide();
  }
  // The code lists and the employee register start with the code (a proposed one
  // replaced by what is typed), the irregular incomes with the employee.
  const QString sKod = S("refer=12");
  const QStringList aOcakavane{
      S("900 ") + sKod, S("901 ") + sKod, S("902 ") + sKod, S("903 -"),         S("904 -"),
      S("905 ") + sKod, S("906 ") + sKod, S("907 -"),         S("908 ") + sKod, S("909 -"),
      S("910 -"),       S("912 ") + sKod, S("913 ") + sKod, S("914 ") + sKod, S("915 ") + sKod,
      S("916 ") + sKod, S("917 ") + sKod, S("918 ") + sKod, S("919 ") + sKod, S("920 -"),
      S("921 ") + sKod, S("922 -"),       S("923 -"),         S("924 -"),       S("925 -"),
      S("926 -"),       S("927 -"),       S("928 ") + sKod, S("929 -"),         S("930 -"),       S("931 -"),
      S("933 -"),       S("934 -"),       S("935 DBpracovnik_refer=12"), S("936 ") + sKod};
  EXPECT_EQ(aVysledky.join(QLatin1Char('\n')), aOcakavane.join(QLatin1Char('\n')));
}
