// The settings file, "cd.ini" and the content-root marker against damaged files, things that
// are not ordinary files, links, permissions, several copies saving at once and a save killed
// at any moment.
#include "core/Config.h"
#include "core/Globais.h"
#include "core/Pastas.h"
#include "support/Headless.h"
#include "support/HostileFiles.h"

#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::ForEachSpecialFile;
using testing_support::HeadlessTest;
using testing_support::Mutated;
using testing_support::PutFile;

namespace {

// Names with blanks and an accented letter, rungs of one and two digits, a negative position.
const std::string CHEIO = "1\r\n1500\r\n-300\r\n#FALSE#\r\n#TRUE#\r\n\"ANA MARIA\"\r\n"
                          "\"JOSÉ\"\r\n22\r\n\"ANA MARIA\"\r\n9\r\n\"B I A\"\r\n9\r\n"
                          "\"ZECA\"\r\n3\r\n\"\"\r\n0\r\n";

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the last line has no line end";
    return lines;
}

// Exactly the 16 lines of the format, each value of its line's kind, texts without a quote or
// a control character inside.
void ExpectTheFormat(const std::string& file) {
    const std::vector<std::string> lines = SplitCrLf(file);
    ASSERT_EQ(lines.size(), 16u) << file;
    const std::regex number("-?[0-9]+"), truth("#TRUE#|#FALSE#"),
        text("\"[^\"\\x00-\\x1f\\x7f]*\"");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool isText = i == 5 || (i >= 6 && i % 2 == 0);
        const std::regex& kind = i == 3 || i == 4 ? truth : isText ? text : number;
        EXPECT_TRUE(std::regex_match(lines[i], kind)) << "line " << i + 1 << ": " << lines[i];
    }
}

struct Damage {
    bool flip; // the byte flipped by `value`, or set to it
    char value;
};
const Damage DAMAGES[] = {{true, 0x01}, {true, 0x40},  {true, '\x80'},
                          {false, '"'}, {false, '\r'}, {false, '\n'}};

class HostileSettings : public HeadlessTest {
  protected:
    HostileSettings() {
        WriteFile("setup.lst", "");
        InicializaGlobais();
        DefinePastas();
        ValoresPadrao();
    }

    // Reads `content` at start-up, saves, and gives what was saved.
    std::string ReadAndSave(const std::string& content) {
        WriteFile("config.ini", content);
        InicializaGlobais();
        LeConfig();
        SalvaConfig();
        return ReadFile("config.ini");
    }

    // The names in the test's folder that a save's temporary can have.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            if (entry.path().filename().string().starts_with("config.ini.novo")) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    // Runs `body` in a child process as an unprivileged user, for whom permissions bind (the
    // tests may run as root), in a folder of that user's own; gives what the child found wrong.
    std::string AsUnprivilegedUser(const std::function<std::string(const fs::path&)>& body) {
        const fs::path folder = Folder() + "sem privilegio";
        fs::create_directory(folder);
        constexpr uid_t NOBODY = 65534;
        if (getuid() == 0 &&
            (chown(folder.c_str(), NOBODY, NOBODY) != 0 || chmod(Folder().c_str(), 0711) != 0)) {
            return "the folder cannot be given away";
        }
        int report[2];
        if (pipe(report) != 0) {
            return "no pipe";
        }
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            const bool dropped = getuid() != 0 || (setgroups(0, nullptr) == 0 &&
                                                   setgid(NOBODY) == 0 && setuid(NOBODY) == 0);
            const std::string wrong = dropped ? body(folder) : "cannot drop privileges";
            (void)!write(report[1], wrong.data(), wrong.size());
            _exit(wrong.empty() ? 0 : 1);
        }
        close(report[1]);
        std::string wrong;
        char chunk[256];
        for (ssize_t n; (n = read(report[0], chunk, sizeof chunk)) > 0;) {
            wrong.append(chunk, static_cast<std::size_t>(n));
        }
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (wrong.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            wrong = "the child ended with status " + std::to_string(status);
        }
        return wrong;
    }
};

// The names in `folder` other than `expected`.
std::string Strays(const fs::path& folder, const std::set<std::string>& expected) {
    std::string strays;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!expected.contains(entry.path().filename().string())) {
            strays += " " + entry.path().filename().string();
        }
    }
    return strays;
}

} // namespace

// One byte damaged in each of several ways, at every place: the save writes the format, the
// rows not holding that byte come back as they were, and what was saved reads back as itself.
TEST_F(HostileSettings, ADamagedByteStaysInItsOwnRow) {
    const std::vector<std::string> original = SplitCrLf(CHEIO);
    std::vector<std::size_t> lineOf;
    for (std::size_t line = 0; line < original.size(); ++line) {
        lineOf.insert(lineOf.end(), original[line].size() + 2, line);
    }
    for (std::size_t at = 0; at < CHEIO.size(); ++at) {
        for (const Damage d : DAMAGES) {
            std::string bytes = CHEIO;
            bytes[at] = d.flip ? static_cast<char>(bytes[at] ^ d.value) : d.value;
            SCOPED_TRACE("byte " + std::to_string(at) + (d.flip ? " flipped by " : " set to ") +
                         std::to_string(d.value));
            const std::string saved = ReadAndSave(bytes);
            ExpectTheFormat(saved);
            const std::vector<std::string> lines = SplitCrLf(saved);
            for (std::size_t line = 0; line < lines.size() && line < original.size(); ++line) {
                if (line != lineOf[at]) {
                    EXPECT_EQ(lines[line], original[line]) << "line " << line + 1;
                }
            }
            EXPECT_EQ(ReadAndSave(saved), saved);
        }
    }
}

TEST_F(HostileSettings, MutatedFilesSaveTheFormatAndReadBackAsSaved) {
    std::mt19937 random(1503);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::string saved = ReadAndSave(Mutated(CHEIO, random, CHEIO.size()));
        ExpectTheFormat(saved);
        EXPECT_EQ(ReadAndSave(saved), saved);
    }
}

TEST_F(HostileSettings, OpenQuoteEndsAtItsLineAndQuotesAreNotWrittenBack) {
    std::string bytes = CHEIO;
    bytes.replace(bytes.find("\"B I A\""), 7, "\"unterminated");
    bytes.replace(bytes.find("\"ZECA\""), 6, "J\"GUARDA\"\x01");
    const std::string saved = ReadAndSave(bytes);
    ExpectTheFormat(saved);
    EXPECT_EQ(PlacarNome[3], "unterminated");
    EXPECT_EQ(PlacarNivel[3], 9);
    EXPECT_EQ(PlacarNome[4], "J\"GUARDA\"\x01");
    EXPECT_NE(saved.find("\r\n\"unterminated\"\r\n9\r\n\"JGUARDA\"\r\n3\r\n"), std::string::npos)
        << saved;
}

// What is not an ordinary file is left in place by the save, with a message; a file of
// nothing but zeros holds no values and takes the save.
TEST_F(HostileSettings, SpecialFilesLeaveTheStartUpValuesAndOnlyFilesTakeTheSave) {
    const fs::path config = Folder() + "config.ini";
    ForEachSpecialFile(config, [&](const std::string& kind) {
        InicializaGlobais();
        NomeJogador = "ANTES";
        LeConfig();
        EXPECT_EQ(ModoTela, 2);
        EXPECT_EQ(JanelaEsquerda, -9600);
        EXPECT_EQ(NomeJogador, "ANTES");
        const fs::file_type type = fs::symlink_status(config).type();
        const std::size_t messages = backend().Messages().size();
        ASSERT_TRUE(Step(SalvaConfig));
        const bool file = kind == "empty file" || kind == "huge file";
        EXPECT_EQ(fs::symlink_status(config).type(), file ? fs::file_type::regular : type);
        EXPECT_EQ(backend().Messages().size(), messages + (file ? 0 : 1));
    });
}

// Other line ends, and junk that takes a valid file beyond the bound: the rows come back
// whole and the save writes the format.
TEST_F(HostileSettings, OtherLineEndsAndAFileBeyondTheBoundKeepEveryRow) {
    const auto withEnds = [](const std::string& end) {
        return std::regex_replace(CHEIO, std::regex("\r\n"), end);
    };
    std::string junk;
    while (junk.size() < 9 * 1024) {
        junk += "\"LIXO\"\r\n255\r\n\x01\xff,";
    }
    const std::string cr = withEnds("\r");
    // The last line may lack its line end.
    for (const std::string& file :
         {cr, cr.substr(0, cr.size() - 1), withEnds("\n"), CHEIO + junk}) {
        SCOPED_TRACE(file.substr(0, 40));
        EXPECT_EQ(ReadAndSave(file), CHEIO);
    }
}

// Whoever cannot read the file cannot keep its rows: the save leaves it as it is.
TEST_F(HostileSettings, AFileThatCannotBeReadIsLeftAsItIs) {
    const std::string wrong = AsUnprivilegedUser([&](const fs::path& folder) -> std::string {
        const fs::path config = folder / "config.ini";
        PutFile(config, CHEIO);
        chmod(config.c_str(), 0);
        PastaPrograma = folder.string() + "/";
        InicializaGlobais();
        LeConfig();
        if (!Step(SalvaConfig) || backend().Messages().size() != 1) {
            return "no message";
        }
        chmod(config.c_str(), 0600);
        return FileBytes(config) == CHEIO ? "" : "the file was replaced";
    });
    EXPECT_EQ(wrong, "");
}

// A file that its user may not write is kept, with the message, whether or not its folder
// takes new files.
TEST_F(HostileSettings, AReadOnlyFileIsKeptWithTheMessage) {
    const std::string wrong = AsUnprivilegedUser([&](const fs::path& folder) -> std::string {
        const fs::path config = folder / "config.ini";
        PastaPrograma = folder.string() + "/";
        for (const fs::perms folderMode : {fs::perms(0755), fs::perms(0555)}) {
            fs::permissions(folder, fs::perms(0755));
            PutFile(config, CHEIO);
            chmod(config.c_str(), 0444);
            fs::permissions(folder, folderMode);
            InicializaGlobais();
            LeConfig();
            NomeJogador = "OUTRO NOME";
            const std::size_t messages = backend().Messages().size();
            if (!Step(SalvaConfig) || backend().Messages().size() != messages + 1 ||
                backend().Messages().back().text.find("foi mantido") == std::string::npos) {
                return "no message";
            }
            fs::permissions(folder, fs::perms(0755));
            if (FileBytes(config) != CHEIO || fs::status(config).permissions() != fs::perms(0444)) {
                return "the file was replaced";
            }
            if (const std::string strays = Strays(folder, {"config.ini"}); !strays.empty()) {
                return "left behind:" + strays;
            }
            fs::remove(config);
        }
        return "";
    });
    EXPECT_EQ(wrong, "");
}

// Where no new file can be made beside it, a writable file is written in place, whole: here
// shorter than before.
TEST_F(HostileSettings, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    const std::string wrong = AsUnprivilegedUser([&](const fs::path& folder) -> std::string {
        const fs::path config = folder / "config.ini";
        PutFile(config, CHEIO);
        PastaPrograma = folder.string() + "/";
        InicializaGlobais();
        LeConfig();
        NomeJogador = "NOVO";
        ZeraPlacar();
        fs::permissions(folder, fs::perms(0555));
        const bool going = Step(SalvaConfig);
        fs::permissions(folder, fs::perms(0755));
        if (!going || !backend().Messages().empty()) {
            return "a message";
        }
        std::string expected = "1\r\n1500\r\n-300\r\n#FALSE#\r\n#TRUE#\r\n\"NOVO\"\r\n";
        for (int row = 1; row <= 5; ++row) {
            expected += "\"\"\r\n0\r\n";
        }
        const std::string file = FileBytes(config);
        return file == expected ? "" : "the file holds " + file;
    });
    EXPECT_EQ(wrong, "");
}

// A linked file is read and written through the link, which stays: its target is replaced,
// keeping its mode. A link to nothing yet gets its target made.
TEST_F(HostileSettings, ALinkedFileIsSavedThroughTheLink) {
    const fs::path config = Folder() + "config.ini";
    const fs::path target = Folder() + "alhures/real.ini";
    PutFile(target, CHEIO);
    fs::permissions(target, fs::perms(0640));
    fs::create_symlink("alhures/real.ini", config);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    InicializaGlobais();
    LeConfig();
    EXPECT_EQ(NomeJogador, "ANA MARIA");
    NomeJogador = "PELO ELO";
    std::string expected = CHEIO;
    expected.replace(expected.find("ANA MARIA"), 9, "PELO ELO");
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(Step(SalvaConfig));
        EXPECT_TRUE(backend().Messages().empty());
        ASSERT_TRUE(fs::is_symlink(config));
        EXPECT_EQ(fs::read_symlink(config), "alhures/real.ini");
        EXPECT_EQ(FileBytes(target), expected);
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        if (save == 0) {
            EXPECT_EQ(after.st_mode & 07777, 0640u);
            EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
        }
        EXPECT_EQ(Strays(Folder(), {"config.ini", "setup.lst", "alhures"}), "");
        EXPECT_EQ(Strays(target.parent_path(), {"real.ini"}), "");
        fs::remove(target);
    }
}

TEST_F(HostileSettings, CdIniDamagedOrSpecialIsReadFromItsFirstLineOnly) {
    WriteFile("raiz, um/setup.lst", "");
    const std::string good = "\"" + Folder() + "raiz, um\"\r\n\"segunda\"\r\n";
    std::mt19937 random(1504);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::string bytes = Mutated(good, random, 4);
        WriteFile("cd.ini", bytes);
        const std::size_t messages = backend().Messages().size();
        if (Step(DefinePastas)) {
            EXPECT_EQ(backend().Messages().size(), messages);
        } else {
            ASSERT_EQ(backend().Messages().size(), messages + 1);
            EXPECT_EQ(backend().Messages().back().text.rfind("O CD ", 0), 0u);
        }
        // The root is the program folder or comes from the first line, with a slash added.
        const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
        EXPECT_TRUE(RaizCD == Maiusculas(Folder()) ||
                    firstLine.find(RaizCD.substr(0, RaizCD.size() - 1)) != std::string::npos)
            << RaizCD;
    }
    ForEachSpecialFile(Folder() + "cd.ini", [&](const std::string&) {
        ASSERT_TRUE(Step(DefinePastas));
        EXPECT_EQ(RaizCD, Maiusculas(Folder()));
    });
}

// Only an ordinary file counts as the marker, whatever it holds; it is never read.
TEST_F(HostileSettings, OnlyAnOrdinaryFileIsTheMarker) {
    ForEachSpecialFile(Folder() + "setup.lst", [&](const std::string& kind) {
        const bool ordinary =
            kind == "empty file" || kind == "huge file" || kind == "file without permission";
        EXPECT_EQ(Step(DefinePastas), ordinary);
    });
}

// A child process saves in a loop and is killed at random moments: the file is always one
// whole save, and the next start removes the temporary the kill left behind.
TEST_F(HostileSettings, ASaveKilledAtAnyMomentLeavesAWholeFile) {
    const std::string antes = ReadAndSave(CHEIO);
    NomeJogador = "OUTRO NOME";
    SalvaConfig();
    const std::string depois = ReadFile("config.ini");
    std::mt19937 random(1505);
    int interrupted = 0;
    for (int round = 0; round < 200; ++round) {
        // The kill's moment counts from the child's first save, however slow its start.
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                NomeJogador = i % 2 == 0 ? "ANA MARIA" : "OUTRO NOME";
                SalvaConfig();
                if (i == 0) {
                    (void)!write(saving[1], "s", 1);
                }
            }
        }
        close(saving[1]);
        char started = 0;
        ASSERT_EQ(read(saving[0], &started, 1), 1);
        close(saving[0]);
        usleep(static_cast<useconds_t>(random() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string file = ReadFile("config.ini");
        ASSERT_TRUE(file == antes || file == depois) << round << ": " << file;
        interrupted += Temporaries().empty() ? 0 : 1;
        InicializaGlobais();
        LeConfig();
        ASSERT_EQ(Temporaries(), std::vector<std::string>{}) << round;
    }
    // Some kills must have fallen inside a save for the test to mean anything.
    EXPECT_GT(interrupted, 0);
}

namespace {

// Copy `n`'s own values, of a length of their own.
void ValuesOfCopy(int n) {
    NomeJogador = "COPIA " + std::string(static_cast<std::size_t>(n), 'X');
    PlacarNivel[5] = static_cast<std::uint8_t>(n);
}

// Copies of the program, each saving with its own values again and again until told to stop;
// whatever ends the test, none outlives it.
class SavingCopies {
  public:
    explicit SavingCopies(const ui::HeadlessBackend& backend) : backend_(backend) {
        if (pipe(stop_) != 0) {
            stop_[0] = stop_[1] = -1;
        }
    }
    ~SavingCopies() {
        Stop();
        for (const pid_t pid : running_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(stop_[0]);
    }
    SavingCopies(const SavingCopies&) = delete;
    SavingCopies& operator=(const SavingCopies&) = delete;

    // Copy `n`, once it has saved for the first time; -1 when it never did.
    pid_t Start(int n) {
        int saved[2];
        if (stop_[1] < 0 || pipe(saved) != 0) {
            return -1;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(stop_[1]);
            close(saved[0]);
            Save(n, saved[1]);
        }
        close(saved[1]);
        char byte = 0;
        const bool started = child > 0 && read(saved[0], &byte, 1) == 1;
        close(saved[0]);
        if (child > 0) {
            running_.push_back(child);
        }
        return started ? child : -1;
    }

    // Kills copy `pid`.
    void Kill(pid_t pid) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::erase(running_, pid);
    }

    // Stops the copies still running, and gives their exit statuses: how many messages told
    // each of them that a save had failed.
    std::vector<int> Finish() {
        Stop();
        std::vector<int> statuses;
        for (const pid_t pid : running_) {
            int status = 0;
            waitpid(pid, &status, 0);
            statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -status);
        }
        running_.clear();
        return statuses;
    }

  private:
    [[noreturn]] void Save(int n, int saved) {
        ValuesOfCopy(n);
        pollfd stopped{stop_[0], POLLIN, 0};
        for (int i = 0; poll(&stopped, 1, 0) == 0; ++i) {
            SalvaConfig();
            if (i == 0) {
                (void)!write(saved, "s", 1);
            }
        }
        _exit(static_cast<int>(std::min<std::size_t>(backend_.Messages().size(), 99)));
    }

    void Stop() {
        if (stop_[1] >= 0) {
            close(std::exchange(stop_[1], -1));
        }
    }

    const ui::HeadlessBackend& backend_;
    int stop_[2];
    std::vector<pid_t> running_;
};

// The temporary that a stopped process holds open, if it was stopped in the middle of a save.
std::string TemporaryHeldBy(pid_t pid, const std::string& folder) {
    const std::string prefix = folder + "config.ini.novo";
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const std::string file = fs::read_symlink(fd.path(), ec).string();
        if (file.starts_with(prefix)) {
            return file;
        }
    }
    return "";
}

} // namespace

// Several copies save at once while others are killed in the middle of a save and start-ups
// clean up after them: the file is always the whole content of one copy, no copy is told that
// its save failed, and a start-up removes the temporaries of the killed copies only.
TEST_F(HostileSettings, CopiesSavingAtOnceEachWriteTheWholeFile) {
    constexpr int COPIES = 3;
    constexpr int KILLED = 30;
    std::set<std::string> contents;
    for (int n = 1; n <= COPIES + 1; ++n) {
        ValuesOfCopy(n);
        SalvaConfig();
        contents.insert(ReadFile("config.ini"));
    }
    SavingCopies copies(backend());
    for (int n = 1; n <= COPIES; ++n) {
        ASSERT_GT(copies.Start(n), 0);
    }
    for (int round = 0; round < KILLED; ++round) {
        SCOPED_TRACE(round);
        const pid_t killed = copies.Start(COPIES + 1);
        ASSERT_GT(killed, 0);
        // Stopped at moments until it is caught holding its temporary, then killed there.
        std::string temporary;
        for (int attempt = 0; attempt < 100000 && temporary.empty(); ++attempt) {
            kill(killed, SIGSTOP);
            waitpid(killed, nullptr, WUNTRACED);
            temporary = TemporaryHeldBy(killed, Folder());
            if (temporary.empty()) {
                kill(killed, SIGCONT);
            }
        }
        copies.Kill(killed);
        ASSERT_NE(temporary, "");
        EXPECT_TRUE(contents.contains(ReadFile("config.ini")));
        InicializaGlobais();
        LeConfig();
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_TRUE(contents.contains(ReadFile("config.ini")));
    }
    EXPECT_EQ(copies.Finish(), std::vector<int>(COPIES, 0)) << "messages in the copies";
    EXPECT_TRUE(contents.contains(ReadFile("config.ini")));
    LeConfig();
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}
