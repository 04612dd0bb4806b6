// The readers of pictures, sounds, music and the question database against damaged files and
// things that are not ordinary files: each answers as for a damaged file of its kind, in
// bounded time and memory (the sanitizer build fails an allocation of hundreds of GiB).
#include "support/HostileFiles.h"
#include "platform/DataControl.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/SoundFile.h"
#include "platform/sdl/SdlAudio.h"
#include "support/EditedDatabases.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::ForEachSpecialFile;
using testing_support::kJetPage;
using testing_support::Mutated;
using testing_support::PutFile;

namespace {

const fs::path kGame = QV_GAME_DIR;

class HostileFiles : public ::testing::Test {
  protected:
    HostileFiles() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~HostileFiles() override { fs::remove_all(dir); }
    const fs::path dir = fs::path(testing::TempDir()) / ("hostile_" + std::to_string(getpid()));
};

// The number of the error that loading the picture raises, or 0 when it loads.
int PictureError(const fs::path& file) {
    try {
        const ui::Picture p = ui::Picture::FromFile(file.string());
        EXPECT_LE(std::int64_t{p.Width()} * p.Height(), 2048 * 1024);
        return 0;
    } catch (const ui::RuntimeError& e) {
        return e.Number();
    }
}

// Appends `v` in `size` little-endian bytes.
void Put(std::string& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) {
        b += static_cast<char>(v >> (8 * i));
    }
}

std::string Bmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::size_t pixels) {
    std::string b = "BM";
    const auto put = [&b](std::uint32_t v, int size) { Put(b, v, size); };
    put(static_cast<std::uint32_t>(54 + pixels), 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(bits, 2);
    put(0, 4);
    put(static_cast<std::uint32_t>(pixels), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    return b + std::string(pixels, '\x40');
}

// The number of the error that reading every row of the question database raises, or 0 when
// it reads.
int DatabaseError(const fs::path& file, const std::string& query) {
    try {
        ui::DataControl dtSC;
        dtSC.DatabaseName = file.string();
        dtSC.RecordSource = query;
        dtSC.Refresh();
        for (; !dtSC.EOF_(); dtSC.MoveNext()) {
            dtSC.FieldText("pergunta");
        }
        return 0;
    } catch (const ui::RuntimeError& e) {
        return e.Number();
    }
}

std::uint16_t Get16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void Set16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<char>(v);
    b[at + 1] = static_cast<char>(v >> 8);
}

// Where things lie in the first page of questions: the offset entry of its first row after the
// first that is neither deleted nor moved, and that row's start and end.
struct LiveRow {
    std::size_t entry;
    std::size_t start;
    std::size_t end;
};

LiveRow FirstLiveRow(const std::string& b) {
    const std::size_t page = testing_support::kFirstQuestionsPage * kJetPage;
    for (std::size_t r = 1; r < Get16(b, page + 12); ++r) {
        const std::uint16_t entry = Get16(b, page + 14 + 2 * r);
        if ((entry & 0xC000) == 0) {
            return {page + 14 + 2 * r, page + (entry & 0x1FFFu),
                    page + (Get16(b, page + 12 + 2 * r) & 0x1FFFu)};
        }
    }
    ADD_FAILURE() << "no live row";
    return {};
}

} // namespace

// Damaged copies of databases as Access leaves them after edits: cut short, offsets and
// column counts out of range end in the run-time error; bytes flipped in the row tables either
// read or end in it, in bounded time (the sanitizer build catches anything worse).
TEST_F(HostileFiles, DamagedEditedDatabasesEndInTheRunTimeError) {
    const fs::path file = dir / "bot_sc.bmp";
    const std::string all = "Select * FROM dados";
    std::mt19937 random(1503);
    for (const auto& db : testing_support::EditedDatabases()) {
        SCOPED_TRACE(db.name);
        const std::string good(db.bytes.begin(), db.bytes.end());
        PutFile(file, good);
        ASSERT_EQ(DatabaseError(file, all), 0);
        alarm(120);
        for (std::size_t size = 0; size < good.size(); size += kJetPage / 2) {
            PutFile(file, good.substr(0, size));
            EXPECT_EQ(DatabaseError(file, all), ui::ERR_DATABASE) << size;
        }

        const std::size_t def = testing_support::kQuestionsDefPage * kJetPage;
        const LiveRow row = FirstLiveRow(good);
        const std::size_t rowColumns = Get16(good, row.start);
        const std::size_t maskAt = row.end - (rowColumns + 7) / 8;
        const auto damaged = [&](const char* what, auto change) {
            std::string bytes = good;
            change(bytes);
            PutFile(file, bytes);
            EXPECT_EQ(DatabaseError(file, all), ui::ERR_DATABASE) << what;
            EXPECT_EQ(DatabaseError(file, all + " WHERE nivel = 1"), ui::ERR_DATABASE) << what;
        };
        damaged("row past the page", [&](std::string& b) { Set16(b, row.entry, 0x1FFF); });
        damaged("row in the row table", [&](std::string& b) { Set16(b, row.entry, 20); });
        damaged("row ending before it starts", [&](std::string& b) {
            Set16(b, row.entry, static_cast<std::uint16_t>(row.end % kJetPage + 1));
        });
        damaged("row count past the page", [&](std::string& b) {
            Set16(b, testing_support::kFirstQuestionsPage * kJetPage + 12, 2100);
        });
        damaged("catalog row past the page", [&](std::string& b) {
            Set16(b, testing_support::kCatalogDataPage * kJetPage + 14, 0x1FF0);
        });
        damaged("most columns past the engine's", [&](std::string& b) { Set16(b, def + 41, 300); });
        damaged("fewer columns than the table holds",
                [&](std::string& b) { Set16(b, def + 41, 2); });
        damaged("column number past the most", [&](std::string& b) { b[def + 63 + 5] = 60; });
        damaged("variable slot past the count", [&](std::string& b) {
            for (std::size_t at = def + 63;; at += 25) {
                if ((b[at + 15] & 1) == 0) {
                    Set16(b, at + 7, Get16(b, def + 43));
                    return;
                }
            }
        });
        damaged("row with more columns than the table's most", [&](std::string& b) {
            Set16(b, row.start, static_cast<std::uint16_t>(Get16(b, def + 41) + 1));
        });
        damaged("row with more slots than columns", [&](std::string& b) {
            Set16(b, maskAt - 2, static_cast<std::uint16_t>(rowColumns + 1));
        });
        damaged("variable offset past the row's data",
                [&](std::string& b) { Set16(b, maskAt - 4, 0x0FF0); });

        // Random bytes in the row tables of the catalog and question pages.
        for (int round = 0; round < 150; ++round) {
            std::string bytes = good;
            const std::size_t pages = good.size() / kJetPage;
            for (int i = 1 + static_cast<int>(random() % 4); i > 0; --i) {
                const std::size_t page = testing_support::kCatalogDataPage +
                                         random() % (pages - testing_support::kCatalogDataPage);
                const std::size_t rows = Get16(good, page * kJetPage + 12);
                bytes[page * kJetPage + 12 + random() % (2 + 2 * rows)] =
                    static_cast<char>(random());
            }
            PutFile(file, bytes);
            DatabaseError(file, all); // reads, or raises a run-time error of any number
        }
        alarm(0);
    }
}

// The engine parses a catalog object's properties by the lengths they hold: damaged lengths end
// in the run-time error instead of a read that never ends or runs past its buffer.
TEST_F(HostileFiles, DamagedTablePropertiesEndInTheRunTimeError) {
    const fs::path file = dir / "bot_sc.bmp";
    const auto ucs2 = [](const std::string& ascii) {
        std::string out;
        for (char c : ascii) {
            out += {c, '\0'};
        }
        return out;
    };
    // A chunk naming one property, then a chunk giving it a text value.
    std::string names;
    Put(names, 0x80, 2);
    Put(names, 22, 2);
    names += ucs2("Description");
    std::string values;
    Put(values, 0x00, 2);
    Put(values, 6 + 8 + 18, 4); // the block: its length, no name, as for the table itself
    Put(values, 0, 2);
    Put(values, 8 + 18, 2); // the value: its length, its type, which property, its size
    Put(values, 0x0A00, 2);
    Put(values, 0, 2);
    Put(values, 18, 2);
    values += ucs2("Perguntas");
    std::string blob("MR2", 4);
    Put(blob, static_cast<std::uint32_t>(4 + names.size()), 4);
    blob += names;
    Put(blob, static_cast<std::uint32_t>(4 + values.size()), 4);
    blob += values;
    const std::size_t valuesChunk = 4 + 4 + names.size();
    const std::size_t firstValue = valuesChunk + 6 + 6;

    alarm(120);
    const auto read = [&](const std::string& properties) {
        mdbwrite::Layout layout{mdbwrite::QuestionTable(),
                                {},
                                0,
                                false,
                                std::vector<std::uint8_t>(properties.begin(), properties.end())};
        for (const auto& q : testing_support::EditedQuestions()) {
            layout.rows.push_back(
                testing_support::LiveRow(layout.dados, mdbwrite::QuestionFields(q)));
        }
        const auto bytes = mdbwrite::BuildDatabase(layout);
        PutFile(file, std::string(bytes.begin(), bytes.end()));
        return DatabaseError(file, "Select * FROM dados");
    };
    EXPECT_EQ(read(blob), 0);
    std::string damaged = blob;
    damaged[firstValue] = damaged[firstValue + 1] = 0;
    EXPECT_EQ(read(damaged), ui::ERR_DATABASE) << "value of no length";
    damaged = blob;
    std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(valuesChunk), 4, '\0');
    EXPECT_EQ(read(damaged), ui::ERR_DATABASE) << "chunk of no length";
    damaged = blob;
    damaged[7] = 0x10; // the names chunk runs 1 MiB past the blob
    EXPECT_EQ(read(damaged), ui::ERR_DATABASE) << "chunk past the properties";
    alarm(0);
}

// The engine tests a query's condition on the field at the column's position among the row's
// own fields: a row holding no columns ends in the run-time error for the level query rather
// than a read before the row's fields; the listing still reads.
TEST_F(HostileFiles, ConditionOnAFieldTheEngineCannotFindEndsInTheRunTimeError) {
    const fs::path file = dir / "bot_sc.bmp";
    const std::string all = "Select * FROM dados";
    const std::string level = all + " WHERE nivel = 1";
    const auto questions = testing_support::EditedQuestions();

    const auto plain = mdbwrite::BuildDatabase(questions);
    std::string bytes(plain.begin(), plain.end());
    const LiveRow row = FirstLiveRow(bytes);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(row.start),
              bytes.begin() + static_cast<std::ptrdiff_t>(row.end), '\0');
    Set16(bytes, row.end - 4, 2); // no columns, no slots, data ending after the column count
    PutFile(file, bytes);
    EXPECT_EQ(DatabaseError(file, all), ui::ERR_INVALID_USE_OF_NULL); // the row holds no values
    EXPECT_EQ(DatabaseError(file, level), ui::ERR_DATABASE) << "row without columns";
}

TEST_F(HostileFiles, PictureHeadersMustDeclareWhatTheFileHolds) {
    const struct {
        std::string name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"intact", Bmp(4, 2, 24, 2 * 12), true},
        {"top-down", Bmp(4, -2, 24, 2 * 12), true},
        {"rows missing", Bmp(4, 3, 24, 2 * 12), false},
        {"widest width", Bmp(0x7fffffff, 1, 24, 64), false},
        {"lowest height", Bmp(1, INT32_MIN, 24, 64), false},
        {"one bit too high", Bmp(4, 2 | 1 << 20, 24, 2 * 12), false},
        {"no bits", Bmp(4, 2, 0, 2 * 12), false},
        {"zero width", Bmp(0, 2, 24, 2 * 12), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile(dir / "x.bmp", c.bytes);
        EXPECT_EQ(PictureError(dir / "x.bmp"), c.loads ? 0 : ui::ERR_INVALID_PICTURE);
    }
}

TEST_F(HostileFiles, DamagedPicturesLoadOrAreInvalid) {
    const std::string good = FileBytes(kGame / "Graficos" / "01.bmp");
    ASSERT_GT(good.size(), 54u);
    std::mt19937 random(1501);
    for (int round = 0; round < 300; ++round) {
        PutFile(dir / "x.bmp", Mutated(good, random, 54));
        const int error = PictureError(dir / "x.bmp");
        EXPECT_TRUE(error == 0 || error == ui::ERR_INVALID_PICTURE) << round << ": " << error;
    }
}

TEST_F(HostileFiles, SpecialFilesAreNoPictures) {
    ForEachSpecialFile(dir / "x.bmp", [&](const std::string&) {
        EXPECT_EQ(PictureError(dir / "x.bmp"), ui::ERR_INVALID_PICTURE);
    });
    EXPECT_EQ(PictureError(dir / "missing.bmp"), ui::ERR_FILE_NOT_FOUND);
}

// A WAV the mixer would have to stretch beyond reason, or that holds no sound, is no sound.
TEST_F(HostileFiles, WavFilesOutsideSaneRatesAreNoSounds) {
    const auto wav = [](std::uint32_t rate, std::uint16_t channels, std::uint16_t bits,
                        std::uint32_t dataBytes) {
        std::vector<std::uint8_t> b;
        const auto put = [&b](std::uint32_t v, int size) {
            for (int i = 0; i < size; ++i) {
                b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        };
        for (char c : std::string("RIFF")) {
            b.push_back(static_cast<std::uint8_t>(c));
        }
        put(36 + dataBytes, 4);
        for (char c : std::string("WAVEfmt ")) {
            b.push_back(static_cast<std::uint8_t>(c));
        }
        put(16, 4);
        put(1, 2);
        put(channels, 2);
        put(rate, 4);
        put(rate * channels * bits / 8, 4);
        put(static_cast<std::uint32_t>(channels * bits / 8), 2);
        put(bits, 2);
        for (char c : std::string("data")) {
            b.push_back(static_cast<std::uint8_t>(c));
        }
        put(dataBytes, 4);
        b.resize(b.size() + dataBytes);
        return b;
    };
    EXPECT_EQ(ui::WavDurationMs(wav(4000, 1, 8, 4000)), 1000u);
    EXPECT_EQ(ui::WavDurationMs(wav(192000, 2, 16, 768)), 1u);
    EXPECT_EQ(ui::WavDurationMs(wav(3999, 1, 8, 4000)), std::nullopt);
    EXPECT_EQ(ui::WavDurationMs(wav(192001, 1, 8, 4000)), std::nullopt);
    EXPECT_EQ(ui::WavDurationMs(wav(1, 1, 8, 100)), std::nullopt);
    EXPECT_EQ(ui::WavDurationMs(wav(8000, 1, 16, 0)), std::nullopt);
    EXPECT_EQ(ui::WavDurationMs(wav(8000, 1, 16, 1)), std::nullopt); // less than a frame
    EXPECT_EQ(ui::WavDurationMs(wav(8000, 0, 16, 100)), std::nullopt);
    EXPECT_EQ(ui::WavDurationMs(wav(8000, 1, 0, 100)), std::nullopt);
    // Longer than ten minutes.
    EXPECT_EQ(ui::WavDurationMs(wav(4000, 1, 8, 4000 * 601)), std::nullopt);
}

// Damaged effects and music through the durations both backends use and through the mixer
// itself (on its dummy device): nothing crashes, a waited effect never waits past its file's
// sane length, and what the durations refuse the mixer never sees.
TEST_F(HostileFiles, DamagedSoundsAndMusicPlayOrStaySilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<ui::Audio> audio = ui::OpenSdlAudio();
    ASSERT_NE(audio, nullptr);
    const std::unique_ptr<ui::Voice> voice = audio->NewVoice("musica", nullptr);
    const struct {
        fs::path seed;
        std::string name;
        int mixerRounds;
    } kinds[] = {
        {kGame / "sons" / "click.WAV", "x.wav", 300},
        // The synthesiser reads its sound font at each load: fewer rounds through the mixer.
        {kGame / "sons" / "gamebgm.mid", "x.mid", 40},
    };
    std::mt19937 random(1502);
    for (const auto& kind : kinds) {
        const std::string good = FileBytes(kind.seed);
        ASSERT_GT(good.size(), 64u) << kind.seed;
        for (int round = 0; round < 300; ++round) {
            const std::string bytes = Mutated(good, random, 64);
            PutFile(dir / kind.name, bytes);
            const auto length = ui::SoundDurationMs((dir / kind.name).string());
            if (kind.name == "x.wav" && length) {
                EXPECT_LE(*length, 10u * 60 * 1000);
            }
            if (round >= kind.mixerRounds) {
                continue;
            }
            // The dummy device plays in real time: only some effects are waited for.
            const int flags = round % 15 == 0 ? ui::SND_NODEFAULT : ui::SND_ASYNC;
            const auto start = std::chrono::steady_clock::now();
            audio->PlayEffect((dir / kind.name).string(), flags);
            while (flags == ui::SND_NODEFAULT && !audio->WaitEffect(100)) {
            }
            const auto waited = std::chrono::steady_clock::now() - start;
            // A bound for a hang, not a timing: a loaded sanitizer run has taken 25 s.
            EXPECT_LE(waited, std::chrono::milliseconds(length.value_or(0) + 60000)) << round;
            voice->Open((dir / kind.name).string());
            voice->Play();
            voice->Close();
        }
    }
}

TEST_F(HostileFiles, SpecialFilesAreMissingSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<ui::Audio> audio = ui::OpenSdlAudio();
    const std::unique_ptr<ui::Voice> voice = audio->NewVoice("musica", nullptr);
    for (const char* name : {"x.WAV", "gamebgm.mid"}) {
        const fs::path path = dir / name;
        ForEachSpecialFile(path, [&](const std::string&) {
            EXPECT_EQ(ui::SoundDurationMs(path.string()), std::nullopt);
            audio->PlayEffect(path.string(), ui::SND_NODEFAULT);
            EXPECT_TRUE(audio->WaitEffect(0));
            voice->Open(path.string());
            voice->Play();
            voice->Close();
        });
    }
}

TEST_F(HostileFiles, SpecialFilesAreUnreadableDatabases) {
    ForEachSpecialFile(dir / "bot_sc.bmp", [&](const std::string& kind) {
        ui::DataControl dtSC;
        dtSC.DatabaseName = (dir / "bot_sc.bmp").string();
        dtSC.RecordSource = "Select * FROM dados WHERE nivel = 1";
        try {
            dtSC.Refresh();
            ADD_FAILURE() << "read";
        } catch (const ui::RuntimeError& e) {
            const int expected = kind == "empty file"  ? ui::ERR_DATABASE
                                 : kind == "huge file" ? ui::ERR_DATABASE
                                                       : ui::ERR_FILE_ACCESS;
            EXPECT_EQ(e.Number(), expected) << e.what();
            EXPECT_NE(std::string(e.what()).find("bot_sc.bmp"), std::string::npos);
        }
    });
}

// Files that change size while they are read, and the bound itself.
TEST_F(HostileFiles, ReadsStopAtTheirBound) {
    PutFile(dir / "f", std::string(100, 'x'));
    EXPECT_EQ(ui::ReadRegularFile((dir / "f").string(), 100).bytes.size(), 100u);
    EXPECT_EQ(ui::ReadRegularFile((dir / "f").string(), 99).status,
              ui::FileContent::Status::TooLarge);
    // /proc files say they are empty and are not: the bound holds on what is really read.
    EXPECT_EQ(ui::ReadRegularFile("/proc/self/maps", 16).status, ui::FileContent::Status::TooLarge);
    EXPECT_EQ(ui::ReadRegularFile((dir / "none" / "f").string(), 100).status,
              ui::FileContent::Status::Missing);
}
