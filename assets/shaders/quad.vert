#version 300 es
// One instance is a Quad (engine/render/draw_list.h).
layout(location = 0) in vec4 cornerSize;
layout(location = 1) in vec4 axes;
layout(location = 2) in vec4 uvRect;
layout(location = 3) in vec4 clipRect;
layout(location = 4) in vec4 firstColor;
layout(location = 5) in vec4 secondColor;
layout(location = 6) in vec4 kindDepthRadiusBlur;

out vec2 uv;
out vec2 local;
out vec4 clipDistance;
out vec4 color;
flat out vec4 shape;
flat out vec2 halfSize;

void main() {
    vec2 at = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 position = cornerSize.xy + axes.xy * at.x + axes.zw * at.y;
    uv = mix(uvRect.xy, uvRect.zw, at);
    local = (at - 0.5) * cornerSize.zw;
    clipDistance = vec4(position - clipRect.xy, clipRect.zw - position);
    color = mix(secondColor, firstColor, at.y);
    shape = kindDepthRadiusBlur;
    halfSize = uvRect.xy;
    gl_Position = vec4(position, kindDepthRadiusBlur.y, 1.0);
}
