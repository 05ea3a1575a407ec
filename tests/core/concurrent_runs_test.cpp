// Runs on several threads at once, each with its own display units and library, give exactly what
// they give one at a time: the engine keeps no state of its own between runs.

#include "model/Units.h"
#include "report/TextWriter.h"
#include "support/SectionTableFixture.h"
#include "support/Units.h"
#include "workflows/BeamReport.h"
#include "workflows/BeamRun.h"
#include "workflows/ColumnReport.h"
#include "workflows/ColumnRun.h"
#include "workflows/ConnectionReport.h"
#include "workflows/ConnectionRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace orvex;

namespace {

const TMaterial kSt37{"St 37", 2400, 3700, 2100000};

enum class Workflow { Beam, Column, Connection };

struct Task {
    Workflow workflow;
    TUnits units;
    Extended moment; // kg·cm, typed in the task's units
};

// What a run leaves that a front end shows: the verdict, the section, every log line and the
// report as text.
struct Outcome {
    bool found = false;
    std::string section;
    std::vector<std::string> lines;
    std::string report;
    bool operator==(const Outcome&) const = default;
};

void AddLines(Outcome& outcome, const CalcLog& log) {
    outcome.lines.insert(outcome.lines.end(), log.Lines().begin(), log.Lines().end());
}

Outcome RunTask(const Task& task, const TProfileLib& prototype) {
    // A design moves the selection of its library, so every run gets its own copy.
    auto library = std::make_unique<TProfileLib>(prototype);
    const RunContext context{task.units, *library};
    const std::string moment = FormatQuantity(task.units, qkMoment, task.moment);
    Outcome outcome;
    switch (task.workflow) {
    case Workflow::Beam: {
        BeamJob job;
        job.Material = kSt37;
        job.L = FormatQuantity(task.units, qkLength, 350);
        job.Lb = FormatQuantity(task.units, qkLength, 150);
        job.Mx = moment;
        job.Vx = FormatQuantity(task.units, qkForce, 6000);
        const BeamRunResult run = RunBeam(job, context);
        outcome = {run.Found, run.Element.SectionName, {}, WriteText(BuildBeamReport(run).Document)};
        AddLines(outcome, run.BendingLog);
        AddLines(outcome, run.ShearLog);
        break;
    }
    case Workflow::Column: {
        ColumnJob job;
        job.Material = kSt37;
        job.L = job.Lbx = job.Lby = FormatQuantity(task.units, qkLength, 350);
        job.P = FormatQuantity(task.units, qkForce, 20000);
        job.Mx = moment;
        job.Section.Tab = SectionTab::Composite;
        const ColumnRunResult run = RunColumn(job, context);
        outcome = {run.Found, run.Element.SectionName, {}, WriteText(BuildColumnReport(run).Document)};
        AddLines(outcome, run.Log);
        break;
    }
    case Workflow::Connection: {
        ConnectionJob job;
        job.Beam.Material = job.Column.Material = kSt37;
        job.Beam.Section.Row = 0;
        job.Column.Section.Row = 1;
        job.P = FormatQuantity(task.units, qkForce, task.moment / 100);
        job.FreeDis = FormatQuantity(task.units, qkLength, 2);
        const ConnectionRunResult run = RunConnection(job, context);
        outcome = {run.Found,
                   run.Connection.Angle.SectionName,
                   {},
                   WriteText(BuildConnectionReport(run, nullptr).Document)};
        AddLines(outcome, run.Log);
        break;
    }
    }
    return outcome;
}

std::vector<Task> Tasks() {
    const TUnits units[] = {test::MakeUnits("cm", "Kg"), test::MakeUnits("m", "Ton", 2, true),
                            test::MakeUnits("mm", "N", 5)};
    const Extended moments[] = {150000, 450000, 900000};
    std::vector<Task> tasks;
    for (const Workflow workflow : {Workflow::Beam, Workflow::Column, Workflow::Connection})
        for (const TUnits& u : units)
            for (const Extended moment : moments)
                tasks.push_back({workflow, u, moment});
    return tasks;
}

TEST(ConcurrentRunsTest, ManyDesignsAtOnceGiveWhatEachGivesAlone) {
    const auto library = orvex::testing::WorkflowLibrary();
    const std::vector<Task> tasks = Tasks();
    std::vector<Outcome> alone;
    for (const Task& task : tasks)
        alone.push_back(RunTask(task, *library));
    // the table shows differences: some designs find a section and some do not
    std::size_t found = 0;
    for (const Outcome& outcome : alone)
        found += outcome.found ? 1 : 0;
    ASSERT_GT(found, 0u);
    ASSERT_LT(found, alone.size());

    constexpr std::size_t kThreads = 4;
    constexpr std::size_t kRounds = 5;
    std::vector<std::vector<Outcome>> together(kThreads, std::vector<Outcome>(tasks.size() * kRounds));
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            // each thread walks the tasks from its own starting point, so different units and
            // workflows run side by side
            for (std::size_t i = 0; i < tasks.size() * kRounds; ++i) {
                const std::size_t task = (i + t * 7) % tasks.size();
                together[t][i] = RunTask(tasks[task], *library);
            }
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t t = 0; t < kThreads; ++t)
        for (std::size_t i = 0; i < tasks.size() * kRounds; ++i) {
            const std::size_t task = (i + t * 7) % tasks.size();
            SCOPED_TRACE(::testing::Message() << "thread " << t << ", task " << task);
            EXPECT_EQ(together[t][i], alone[task]);
        }
}

} // namespace
