// What the jury's program does with the jury's own files: the answer it writes,
// the check of an answer it is given, and the strict form of a task input.
// An empty task input name means the standard input; an empty answer file
// name, the standard output.
#pragma once

#include <string>

// Line ends of a written answer.
enum class LineEnds { CrLf, Lf };

// Writes a full correct output for the task input file (the least count on line 1, one
// optimal trip on line 2, each line ended as asked) into answerFile, created afresh.
// False, with the reason in `reason`, when no answer can be given (no trip, a count whose
// trip line the checker could not examine, a task input the checker refuses, a file error).
bool writeAnswerFile(const std::string& taskInput, const std::string& answerFile, LineEnds ends,
                     std::string& reason);

// True when the jury answer's count is the least (and, when it holds a trip, the checker
// accepts it). Otherwise false, with a message that gives the least count and an optimal
// trip (or the reason).
bool checkAnswerFile(const std::string& taskInput, const std::string& juryAnswer,
                     std::string& message);

// True when the task input has the strict format (see validate). Otherwise false with a
// message: line, byte offset, expected, found, in the front ends' style.
bool validateTaskInput(const std::string& taskInput, std::string& message);
