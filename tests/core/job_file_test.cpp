#include "workflows/JobFile.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orvex;

namespace {

struct SavedJobCase {
    const char* name;
    std::function<void(Job&)> edit;
};

// A job as a window would save it: every field the window holds set away from its default.
const SavedJobCase kSavedJobs[] = {
    {"default beam", [](Job&) {}},
    {"beam analysis in m and Ton",
     [](Job& job) {
         job.Mode = job.Beam.Mode = rmAnalysis;
         job.Units = {"m", "Ton", 2, true};
         job.LibraryPath = "lib/OrvexMainProfile.OPR";
         job.MemberMaterial = "St 52";
         job.Beam.L = "4.5";
         job.Beam.Mx = "12.5";
         job.Beam.ComputeCb = true;
         job.Beam.CbEndMoments = EndMomentsInput{"-2", "3", 1};
         job.Beam.Section.Table = "IPE";
         job.Beam.Section.Section = "IPE300";
     }},
    {"column on plates",
     [](Job& job) {
         job.Kind = Workflow::Column;
         job.Mode = job.Column.Mode = rmAnalysis;
         job.Column.Section.Tab = SectionTab::Plate;
         job.Column.Section.Plates = {"40", "1", "20", "1.5"};
         job.Column.Section.FlangeWebContinuous = false;
         job.Column.BracedX = false;
         job.Column.TransverseLoadY = true;
         job.Column.CmCaseY = 3;
         job.Column.Kx = "2.1";
         job.Column.EndMomentsX = EndMomentsInput{"100", "-200", -1};
     }},
    {"connection design",
     [](Job& job) {
         job.Kind = Workflow::Connection;
         job.Connection.AngleTable = "L";
         job.Connection.Electrode = 3;
         job.Connection.Quality = "1.0";
         job.Connection.P = "9000";
         job.BeamMaterial = "St 44";
     }},
};

class SavedJobTest : public ::testing::TestWithParam<SavedJobCase> {};

TEST_P(SavedJobTest, ReadsBackAsTheSameJob) {
    Job job;
    GetParam().edit(job);
    const std::string saved = WriteJob(job);
    const Job again = ReadJobText(saved, "saved.json");
    EXPECT_EQ(WriteJob(again), saved);
    EXPECT_EQ(again.Kind, job.Kind);
    EXPECT_EQ(again.Mode, job.Mode);
    EXPECT_EQ(again.Units.Length, job.Units.Length);
    EXPECT_EQ(again.Units.Decimals, job.Units.Decimals);
    EXPECT_EQ(again.MemberMaterial, job.MemberMaterial);
    EXPECT_EQ(again.Beam.L, job.Beam.L);
    EXPECT_EQ(again.Beam.CbEndMoments.has_value(), job.Beam.CbEndMoments.has_value());
    // A job in other units than cm and Kg starts from the window's values in those units, so
    // the plates of a section on another tab than "plate" (not saved) are not compared.
    if (job.Kind == Workflow::Column) {
        EXPECT_EQ(again.Column.Section.Plates.tf, job.Column.Section.Plates.tf);
    }
    EXPECT_EQ(again.Column.BracedX, job.Column.BracedX);
    EXPECT_EQ(again.Column.EndMomentsX.has_value(), job.Column.EndMomentsX.has_value());
    EXPECT_EQ(again.Connection.Electrode, job.Connection.Electrode);
    EXPECT_EQ(again.BeamMaterial, job.BeamMaterial);
}

INSTANTIATE_TEST_SUITE_P(Jobs, SavedJobTest, ::testing::ValuesIn(kSavedJobs), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(JobTextTest, TextThatIsNotJsonNamesTheFile) {
    try {
        ReadJobText("{", "job.json");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("the job job.json is not valid JSON: ", 0), 0u) << e.what();
    }
}

} // namespace
