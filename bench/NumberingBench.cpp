// Eight users saving new partners into one folder with the codes the folder proposes
// (mask P#####, unique codes), each on a thread of its own with its own login
// session, against one session saving the same 1 600 records. Each save goes the way
// of the record form: the code is proposed when the record is started, and the save
// (one transaction) writes the register row, numbered again under the folder's lock
// since the proposal is not a code the user typed, and the header row. A refused
// save is started again, as a user would. Printed: duplicate codes, lost records,
// refused saves, the times and their ratio.
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

namespace {

constexpr int nSessions = 8;
constexpr int nPerSession = 200;
constexpr int nRecords = nSessions * nPerSession;
constexpr int nRuns = 3;
const QString sRok = QStringLiteral("2026");
const QString sExistuje = QStringLiteral("Záznam už existuje !");
const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");
const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");

// The messages of all sessions: refusals of a taken code are counted, any other
// failure stops the benchmark.
class TCountingPrompter : public TSYS_Prompter {
public:
  void Message(TMsgKind kind, const QString& sText) override {
    if (kind != TMsgKind::Fail)
      return;
    if (sText == sExistuje) {
      ++nRefusals;
      return;
    }
    if (sText == FailText(sUlozenie, sNeuspesne)) // what every refused save reports after the refusal
      return;
    const QMutexLocker lock(&mutex);
    if (sOther.isEmpty())
      sOther = sText;
  }
  TAnswer Question(const QString&, bool, TAnswer nDefault) override { return nDefault; }
  std::atomic<int> nRefusals{0};
  QMutex mutex;
  QString sOther; // the first failure that is no refusal
};

// A record a session was told is saved.
struct TSaved {
  int nCislo = 0;
  QString sRefer;
};

// One new partner as the record form saves it; false when the save was refused.
bool SaveNew(TSYS_ConnectionForm& dm, const QString& sNazov, std::vector<TSaved>& aSaved) {
  const QString sNavrh = GetNextRefer(SampleModule::nZlozka, sRok); // when the record is started
  int nID = 0;
  QString sCislo;
  const bool bOk = dm.RunInTransaction(sUlozenie, [&] {
    if (!dm.FUpdateSubjekty(QStringLiteral("I"), nID, sNavrh, sNazov, SampleModule::nZlozka, false, sRok, &sCislo))
      throw EKolmar(sNeuspesne);
    dm.SQLConnect.Exec(QStringLiteral("INSERT INTO ksz.smp_partner (cislo_subjektu, obec) VALUES (:cs, :obec)"),
                       {{QStringLiteral("cs"), nID}, {QStringLiteral("obec"), QStringLiteral("Nitra")}});
  });
  if (bOk)
    aSaved.push_back({nID, sCislo});
  return bOk;
}

// nCount records saved by one session; a refused save is tried again.
void Session(TSYS_ConnectionForm& dm, int nSession, int nCount, std::vector<TSaved>& aSaved, int& nAttempts) {
  for (int i = 1; i <= nCount; ++i) {
    const QString sNazov = QStringLiteral("Partner %1/%2").arg(nSession).arg(i);
    do
      ++nAttempts;
    while (!SaveNew(dm, sNazov, aSaved) && nAttempts < 20 * nCount);
  }
}

struct TRun {
  double ms = 0;
  int nAttempts = 0;
  std::vector<TSaved> aSaved;
};

// nThreads sessions, each logged in on its own thread, saving nCount records each;
// the clock runs from the moment all are logged in until the last has finished.
TRun Run(const TBenchDatabase& db, int nThreads, int nCount) {
  std::vector<std::vector<TSaved>> aSaved(nThreads);
  std::vector<int> aAttempts(nThreads, 0);
  std::latch ready(nThreads + 1), start(1);
  std::vector<std::thread> aThreads;
  for (int k = 0; k < nThreads; ++k)
    aThreads.emplace_back([&, k] {
      TSYS_ConnectionForm module;
      TSYS_Error error;
      SYS_ConnectionForm = &module;
      SYS_Error = &error;
      db.Connect(module.SQLConnect, QStringLiteral("app"));
      ready.count_down();
      start.wait();
      Session(module, k + 1, nCount, aSaved[k], aAttempts[k]);
      module.SQLConnect.Disconnect();
      SYS_ConnectionForm = nullptr;
      SYS_Error = nullptr;
    });
  ready.arrive_and_wait();
  QElapsedTimer t;
  t.start();
  start.count_down();
  for (std::thread& th : aThreads)
    th.join();
  TRun r;
  r.ms = Ms(t);
  for (int k = 0; k < nThreads; ++k) {
    r.nAttempts += aAttempts[k];
    r.aSaved.insert(r.aSaved.end(), aSaved[k].begin(), aSaved[k].end());
  }
  return r;
}

// Codes held by more than one record of the folder.
int Duplicates(TSYS_Connection& owner) {
  return owner
      .Value(QStringLiteral("SELECT count(*) - count(DISTINCT lower(rtrim(refer))) FROM ksz.subjekty WHERE zlozka = :z"),
             {{QStringLiteral("z"), SampleModule::nZlozka}})
      .toInt();
}

// Records a session was told are saved that the database does not hold with their
// code and header row, and records missing from the nRecords expected.
int Lost(TSYS_Connection& owner, const std::vector<TSaved>& aSaved) {
  int nLost = std::max(0, nRecords - int(aSaved.size()));
  for (const TSaved& s : aSaved)
    if (!owner
             .Value(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ksz.subjekty s JOIN ksz.smp_partner p "
                                   "ON p.cislo_subjektu = s.cislo_subjektu WHERE s.cislo_subjektu = :cs "
                                   "AND s.zlozka = :z AND s.refer = :refer)"),
                    {{QStringLiteral("cs"), s.nCislo},
                     {QStringLiteral("z"), SampleModule::nZlozka},
                     {QStringLiteral("refer"), s.sRefer}})
             .toBool())
      ++nLost;
  return nLost;
}

void Empty(TSYS_Connection& owner) {
  owner.ExecScript(QStringLiteral("DELETE FROM ksz.smp_partner; DELETE FROM ksz.subjekty WHERE zlozka = 9001"));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  TCountingPrompter prompter;
  SetSYS_Prompter(&prompter);
  int nResult = 0;
  try {
    TBenchSession session;
    SampleModule::Install(session.owner);
    Run(session.db, nSessions, 10); // first-use costs
    Empty(session.owner);
    std::vector<double> aEight, aOne;
    int nDuplicates = 0, nLost = 0, nAttempts = 0;
    const int nRefusedBefore = prompter.nRefusals;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      const TRun eight = Run(session.db, nSessions, nPerSession);
      aEight.push_back(eight.ms);
      nAttempts += eight.nAttempts;
      nDuplicates = std::max(nDuplicates, Duplicates(session.owner));
      nLost = std::max(nLost, Lost(session.owner, eight.aSaved));
      Empty(session.owner);
      aOne.push_back(Run(session.db, 1, nRecords).ms);
      Empty(session.owner);
    }
    const int nRefusals = prompter.nRefusals - nRefusedBefore;
    if (!prompter.sOther.isEmpty())
      throw EKolmar(prompter.sOther);
    const double nEight = Best(aEight), nOne = Best(aOne);
    std::printf("%d sessions saving %d new records each into one folder with proposed codes, best of %d runs\n",
                nSessions, nPerSession, nRuns);
    std::printf("  duplicate codes: %d, lost records: %d, refused saves: %d of %d (%.1f %%)\n", nDuplicates, nLost,
                nRefusals, nAttempts, nAttempts ? 100.0 * nRefusals / nAttempts : 0.0);
    std::printf("  %d sessions:                    %8.1f ms (median %.1f ms)\n", nSessions, nEight, Median(aEight));
    std::printf("  one session, the same %d:     %8.1f ms (median %.1f ms)\n", nRecords, nOne, Median(aOne));
    std::printf("  ratio %.2f (goal: 0 duplicates, 0 lost, 0 %% refused, within 2x)\n", nEight / nOne);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_numbering: %s\n", qPrintable(e.Text()));
    nResult = 1;
  }
  SetSYS_Prompter(nullptr);
  return nResult;
}
