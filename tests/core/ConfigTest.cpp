/*
 * Tests how config.ini is read and saved: sixteen values on CRLF lines, namely screen mode, two
 * window positions, two switches, the player's name and five name and rung rows of the board. Each
 * test writes the file, loads it with LeConfig and saves it with SalvaConfig. The tests then check
 * the globals and the bytes saved, including when a value is damaged, the file is short or long,
 * or the write fails.
 */
#include "core/Config.h"
#include "core/Globais.h"
#include "core/Pastas.h"
#include "support/Headless.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using testing_support::HeadlessTest;

namespace {

// Full screen, no position, both switches on, no name, an empty board.
const std::string EXEMPLO = "2\r\n-9600\r\n-7200\r\n#TRUE#\r\n#TRUE#\r\n\"\"\r\n"
                            "\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n";

// Positive and negative positions, music off, a name repeated on the board, tied rungs and two
// empty rows.
const std::string CHEIO = "1\r\n1500\r\n-300\r\n#FALSE#\r\n#TRUE#\r\n\"ANA MARIA\"\r\n"
                          "\"JOSE\"\r\n22\r\n\"ANA MARIA\"\r\n9\r\n\"BIA\"\r\n9\r\n"
                          "\"\"\r\n0\r\n\"\"\r\n0\r\n";

class Config : public HeadlessTest {
  protected:
    // An empty setup.lst is written before DefinePastas runs, and the globals then get their
    // start-up values.
    Config() {
        WriteFile("setup.lst", "");
        InicializaGlobais();
        DefinePastas();
        ValoresPadrao();
    }
};

} // namespace

TEST_F(Config, ExampleFileAndAFullBoardRoundTripByteForByte) {
    for (const std::string& arquivo : {EXEMPLO, CHEIO}) {
        WriteFile("config.ini", arquivo);
        // Resets the globals, so that nothing read from the previous file carries into this read.
        InicializaGlobais();
        LeConfig();
        // Emptied, so that the comparison shows what SalvaConfig wrote and not what was left
        // there.
        WriteFile("config.ini", "");
        SalvaConfig();
        EXPECT_EQ(ReadFile("config.ini"), arquivo);
    }
    // These see CHEIO, the last file read; board rows count from 1, so row 1 is "JOSE" with 22.
    EXPECT_EQ(ModoTela, 1);
    EXPECT_EQ(JanelaEsquerda, 1500);
    EXPECT_EQ(JanelaTopo, -300);
    EXPECT_EQ(MusicaLigada, FALSO);
    EXPECT_EQ(SomLigado, VERDADEIRO);
    EXPECT_EQ(NomeJogador, "ANA MARIA");
    EXPECT_EQ(PlacarNome[2], "ANA MARIA");
    EXPECT_EQ(PlacarNivel[1], 22);
}

TEST_F(Config, LinesAfterTheSixteenValuesAreIgnored) {
    WriteFile("config.ini", CHEIO + "\"SOBRA\"\r\n7\r\nlixo,\"x\r\n");
    LeConfig();
    // CHEIO's fifth row is empty, so the extra "SOBRA" line never reaches it.
    EXPECT_EQ(PlacarNome[5], "");
    EXPECT_EQ(PlacarNivel[5], 0);
    EXPECT_EQ(NomeJogador, "ANA MARIA");
}

// A damaged value falls back to its start-up value, a rung outside a byte to 0, a rung
// beyond the ladder and a mode outside 1 and 2 are kept; a short file leaves the rest at their
// start-up values.
TEST_F(Config, DamagedAndMissingValues) {
    // "esquerda", the 11-digit number and "sim" fall back; 23 and 3 are kept, -1 becomes 0, and
    // rows 4 and 5 are missing.
    WriteFile("config.ini", "7\r\nesquerda\r\n99999999999\r\nsim\r\n#FALSE#\r\nNOME SEM ASPAS\r\n"
                            "\"A\"\r\n23\r\n\"B\"\r\n-1\r\n\"C\"\r\n3\r\n");
    LeConfig();
    EXPECT_EQ(ModoTela, 7);
    EXPECT_EQ(JanelaEsquerda, -9600);
    EXPECT_EQ(JanelaTopo, -7200);
    EXPECT_EQ(MusicaLigada, VERDADEIRO);
    EXPECT_EQ(SomLigado, FALSO);
    EXPECT_EQ(NomeJogador, "NOME SEM ASPAS");
    EXPECT_EQ(PlacarNivel[1], 23);
    EXPECT_EQ(PlacarNivel[2], 0);
    EXPECT_EQ(PlacarNivel[3], 3);
    EXPECT_EQ(PlacarNome[4], "");
    EXPECT_EQ(PlacarNivel[5], 0);
}

// A write cut short by a file size limit, which binds whoever runs the tests.
TEST_F(Config, FailedWriteKeepsTheOldFileAndTheExitGoesOn) {
    WriteFile("config.ini", CHEIO);
    // The board in memory now differs from the file, so an intact file at the end shows that the
    // cut-short write did not replace it.
    ZeraPlacar();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    limit.rlim_cur = 16;
    // Ignoring SIGXFSZ makes a write past the 16-byte limit fail instead of killing the test.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool going = Step(SalvaConfig);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, signal);
    ASSERT_TRUE(going);
    ASSERT_EQ(backend().Messages().size(), 1u);
    EXPECT_EQ(backend().Messages()[0].style, ui::vbExclamation);
    EXPECT_NE(backend().Messages()[0].text.find("config.ini"), std::string::npos);
    EXPECT_EQ(ReadFile("config.ini"), CHEIO);
    // Its temporary goes with it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 2);

    // A folder that does not exist makes the save fail again, which gives a second message.
    PastaPrograma = Folder() + "nao/existe/";
    ASSERT_TRUE(Step(SalvaConfig));
    EXPECT_EQ(backend().Messages().size(), 2u);
}

TEST_F(Config, ClearedBoardReachesTheFileOnlyAtTheNextSave) {
    WriteFile("config.ini", CHEIO);
    LeConfig();
    ZeraPlacar();
    EXPECT_EQ(ReadFile("config.ini"), CHEIO);
    SalvaConfig();
    // The name is unchanged, so "JOSE"'s offset in CHEIO is where the saved board starts.
    EXPECT_EQ(ReadFile("config.ini").substr(CHEIO.find("\"JOSE\"")),
              "\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n");
    EXPECT_EQ(NomeJogador, "ANA MARIA");
}
