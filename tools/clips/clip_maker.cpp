/*
 * Generates a short test film with FFmpeg, computing both pictures and tone instead of reading any
 * input. MakeClip opens the encoders, describes their streams and writes the header, then feeds
 * frames through Encode, which passes the finished packets to the file. Each encoder is flushed
 * after its last frame, and the trailer comes after both. The pictures are all encoded before the
 * sound, and their interleaving is left to the muxer.
 */
#include "clips/clip_maker.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace clips {
namespace {

constexpr int SOUND_RATE = 44100;
constexpr double TONE_HERTZ = 440;
constexpr float TONE_LEVEL = 0.5f;

// FFmpeg reports errors as negative codes; zero and positive results pass.
void Check(int code, const char* what) {
  if (code < 0) throw std::runtime_error(fmt::format("{} failed with {}", what, code));
}

/// Encodes one frame, or flushes with none, and writes what comes out.
void Encode(AVFormatContext* output, AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
  Check(avcodec_send_frame(codec, frame), "encoding");
  AVPacket* packet = av_packet_alloc();
  // One frame may yield no packet or several, because an encoder may hold frames back. The loop
  // ends when it wants more input or, after a flush, has nothing left.
  while (avcodec_receive_packet(codec, packet) == 0) {
    // The encoder counts time in its own unit, but the muxer may have chosen another for the
    // stream when the header was written.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    Check(av_interleaved_write_frame(output, packet), "writing");
  }
  av_packet_free(&packet);
}

AVCodecContext* OpenEncoder(AVFormatContext* output, AVCodecID id, const std::function<void(AVCodecContext&)>& setUp) {
  const AVCodec* encoder = avcodec_find_encoder(id);
  if (!encoder) throw std::runtime_error(fmt::format("no encoder for {}", avcodec_get_name(id)));
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  // Settings must be in place before avcodec_open2, which fixes them. The caller owns the context
  // that is returned.
  setUp(*codec);
  // MP4 keeps the codec's setup data once in the file's header, not in the packets, and this flag
  // makes the encoder hand it over that way.
  if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(codec, encoder, nullptr), "opening the encoder");
  return codec;
}

}  // namespace

void MakeClip(const std::filesystem::path& file, const ClipShape& shape) {
  // The encoders' reports of their settings would bury a test's own output.
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* output = nullptr;
  Check(avformat_alloc_output_context2(&output, nullptr, "mp4", file.c_str()), "making the file");

  AVCodecContext* pictures = OpenEncoder(output, AV_CODEC_ID_H264, [&](AVCodecContext& codec) {
    codec.width = shape.width;
    codec.height = shape.height;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    // With a unit of one picture, a frame's timestamp is simply its index.
    codec.time_base = {1, shape.picturesPerSecond};
    codec.framerate = {shape.picturesPerSecond, 1};
    codec.gop_size = shape.picturesPerSecond;
    av_opt_set(codec.priv_data, "preset", "ultrafast", 0);
  });
  AVStream* pictureStream = avformat_new_stream(output, nullptr);
  // Copied only once the encoder is open, since opening it produces the setup data that the header
  // needs.
  Check(avcodec_parameters_from_context(pictureStream->codecpar, pictures), "describing the pictures");
  pictureStream->time_base = pictures->time_base;

  AVCodecContext* sound = nullptr;
  AVStream* soundStream = nullptr;
  if (shape.hasSound) {
    sound = OpenEncoder(output, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
      codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec.sample_rate = SOUND_RATE;
      codec.bit_rate = 64000;
      codec.time_base = {1, SOUND_RATE};
      av_channel_layout_default(&codec.ch_layout, 1);
    });
    soundStream = avformat_new_stream(output, nullptr);
    Check(avcodec_parameters_from_context(soundStream->codecpar, sound), "describing the sound");
    soundStream->time_base = sound->time_base;
  }

  Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE), "opening the file");
  Check(avformat_write_header(output, nullptr), "writing the header");

  AVFrame* frame = av_frame_alloc();
  const int count = static_cast<int>(std::lround(shape.seconds * shape.picturesPerSecond));
  for (int index = 0; index < count; ++index) {
    // av_frame_unref at the end of each round clears these fields too, so they are set anew. The
    // new buffer leaves alone any earlier picture that the encoder still holds.
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = shape.width;
    frame->height = shape.height;
    Check(av_frame_get_buffer(frame, 0), "making a picture");
    // Runs from 16, video black, to 235, video white: of 60 pictures, number 30 gets 16 + 6570 /
    // 59 = 127. The max avoids a division by zero for a single picture, which stays black.
    const int luma = 16 + 219 * index / std::max(count - 1, 1);
    // Filled row by row because a row in memory may be longer than the picture is wide.
    for (int y = 0; y < shape.height; ++y) std::fill_n(frame->data[0] + y * frame->linesize[0], shape.width, luma);
    // The two colour planes have half the width and height, and 128 means no colour.
    for (int plane = 1; plane < 3; ++plane) {
      for (int y = 0; y < shape.height / 2; ++y) {
        std::fill_n(frame->data[plane] + y * frame->linesize[plane], shape.width / 2, 128);
      }
    }
    frame->pts = index;
    Encode(output, pictures, pictureStream, frame);
    av_frame_unref(frame);
  }
  Encode(output, pictures, pictureStream, nullptr);

  if (sound) {
    const auto samples = static_cast<std::int64_t>(shape.seconds * SOUND_RATE);
    // Sound goes out in whole frames, so it may run a little past the asked length: with 1024
    // samples a frame, 88200 samples take 87 frames, or 89088 samples.
    for (std::int64_t start = 0; start < samples; start += sound->frame_size) {
      frame->format = sound->sample_fmt;
      frame->sample_rate = SOUND_RATE;
      frame->nb_samples = sound->frame_size;
      Check(av_channel_layout_copy(&frame->ch_layout, &sound->ch_layout), "laying out the sound");
      Check(av_frame_get_buffer(frame, 0), "making sound");
      auto* values = reinterpret_cast<float*>(frame->data[0]);
      for (int i = 0; i < frame->nb_samples; ++i) {
        // Counting from the clip's start, not the frame's, keeps the tone unbroken between frames.
        values[i] = TONE_LEVEL * static_cast<float>(std::sin(2 * std::numbers::pi * TONE_HERTZ *
                                                             static_cast<double>(start + i) / SOUND_RATE));
      }
      frame->pts = start;
      Encode(output, sound, soundStream, frame);
      av_frame_unref(frame);
    }
    Encode(output, sound, soundStream, nullptr);
  }

  // Writes the index that players need, so it must follow both flushes and come before the file is
  // closed.
  Check(av_write_trailer(output), "finishing the file");
  av_frame_free(&frame);
  avcodec_free_context(&pictures);
  // Without sound this pointer is null, which avcodec_free_context accepts.
  avcodec_free_context(&sound);
  avio_closep(&output->pb);
  avformat_free_context(output);
}

}  // namespace clips
