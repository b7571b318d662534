#pragma once

/// How a request to a CDDB server ended.
enum class ECddbResult
{
    Done,
    NoSocket,
    CannotConnect,
    SendFailed,
    /// The server fell silent or hung up before it had answered.
    NoAnswer,
    /// An HTTP error, or a page that is no CDDB answer.
    BadAnswer,
    AnswerTooLong,
    Stopped,
};
